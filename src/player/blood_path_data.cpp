/*
 * Builds and updates the blood path's tree of chapters and sub-chapters. Initialize copies the ids
 * from the campaign table with everything locked; the unlock and finish methods then set flags on
 * single records, found by chapter id and sub-chapter id. Ids that match nothing are ignored. The
 * daily counters are separate from the tree and are handled by PlayCounters.
 */
#include "player/blood_path_data.h"

#include <algorithm>

#include "config/campaign_chapter_global_data_config.h"
#include "foundation/time_manager_utc.h"
#include "player/play_counters.h"

namespace emberwall {

void BloodPathData::Initialize(const CampaignChapterGlobalDataConfig& campaign) {
  const auto& rows = campaign.campaignChapterDataConfigs;
  // Starts at 1 to leave out the first campaign row; a table with one row or none gives no
  // chapters. The loop appends, so the list must be empty beforehand.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    auto chapter = std::make_shared<BloodPathChapterData>(rows[i].id);
    for (const SubCampaignChapterDataConfig& sub : rows[i].subCampaignChapterDataConfigs) {
      chapter->subChapters.push_back(std::make_shared<BloodPathSubChapterData>(sub.id, false, false));
    }
    chapters.push_back(std::move(chapter));
  }
  SelectedChapter.Set(0);
  SelectedSubChapter.Set(0);
  lastDailyPlayDayIndex = -1;
}

bool BloodPathData::Normalize() {
  bool changed = std::erase_if(chapters, [](const auto& c) { return !c; }) > 0;
  // Null chapters have to be gone by now, since this loop dereferences each one without a check.
  for (const auto& chapter : chapters) {
    changed |= std::erase_if(chapter->subChapters, [](const auto& s) { return !s; }) > 0;
  }
  changed |= std::erase_if(debuffProgresses, [](const auto& d) { return !d; }) > 0;
  return changed;
}

bool BloodPathData::TryResetDaily(int free_play_per_day, int ads_play_per_day) {
  return PlayCounters::TryResetDaily(lastDailyPlayDayIndex, freePlayRemaining, adsPlayRemaining,
                                     free_play_per_day, ads_play_per_day, TimeManagerUTC::ToDayIndexUtc());
}

bool BloodPathData::TryConsumeFreePlay() { return PlayCounters::TryConsume(freePlayRemaining); }
bool BloodPathData::TryConsumeAdsPlay() { return PlayCounters::TryConsume(adsPlayRemaining); }

void BloodPathData::UnlockSubChapter(int chapter_id) {
  for (const auto& chapter : chapters) {
    // The front sub-chapter is the first in table order, whatever its id. A chapter without one is
    // passed over.
    if (chapter && chapter->id == chapter_id && !chapter->subChapters.empty() &&
        chapter->subChapters.front()) {
      chapter->subChapters.front()->isUnlocked = true;
      return;
    }
  }
}

void BloodPathData::UnlockNextSubChapter(int chapter_id, int sub_chapter_id) {
  // The id names the sub-chapter to open, not the one just won; no successor is worked out here.
  auto sub = GetBloodPathSubChapterData(chapter_id, sub_chapter_id);
  if (sub && !sub->isUnlocked) sub->isUnlocked = true;
}

std::shared_ptr<BloodPathSubChapterData> BloodPathData::GetBloodPathSubChapterData(int chapter_id,
                                                                                   int sub_chapter_id) const {
  for (const auto& chapter : chapters) {
    if (!chapter || chapter->id != chapter_id) continue;
    for (const auto& sub : chapter->subChapters) {
      // Returns the stored record itself, not a copy, so what the callers write to it changes this
      // data.
      if (sub && sub->id == sub_chapter_id) return sub;
    }
  }
  return nullptr;
}

void BloodPathData::SetFinishedSubCampaignChapter(int chapter_id, int sub_chapter_id) {
  // Leaves isUnlocked as it is; the two flags are independent.
  if (auto sub = GetBloodPathSubChapterData(chapter_id, sub_chapter_id)) sub->isFinishedFirstTime = true;
}

void BloodPathData::SetSelectedChapter(int chapter_id, int sub_chapter_id) {
  SelectedChapter.Set(chapter_id);
  SelectedSubChapter.Set(sub_chapter_id);
}

bool BloodPathData::HasAvailableSubChapter() const {
  for (const auto& chapter : chapters) {
    if (!chapter) continue;
    for (const auto& sub : chapter->subChapters) {
      if (sub && sub->isUnlocked && !sub->isFinishedFirstTime) return true;
    }
  }
  return false;
}

}  // namespace emberwall
