// Blood path progress: one chapter per campaign chapter after the tutorial, each with the campaign's
// sub-chapters, which open as the same campaign sub-chapter is won; the chapter chosen on its screen; and
// today's free and ad-paid plays.
#pragma once

#include <memory>
#include <vector>

#include "config/blood_path_global_data_config.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/quest.h"

namespace emberwall {

class CampaignChapterGlobalDataConfig;

struct BloodPathSubChapterData {
  BloodPathSubChapterData() = default;
  BloodPathSubChapterData(int sub_id, bool unlocked, bool finished)
      : id(sub_id), isUnlocked(unlocked), isFinishedFirstTime(finished) {}

  int id = 0;
  bool isUnlocked = false;
  bool isFinishedFirstTime = false;

  DESCRIBE(BloodPathSubChapterData, void, id, isUnlocked, isFinishedFirstTime)
};

struct BloodPathChapterData {
  BloodPathChapterData() = default;
  explicit BloodPathChapterData(int chapter_id) : id(chapter_id) {}

  int id = 0;  // the campaign chapter's id
  std::vector<std::shared_ptr<BloodPathSubChapterData>> subChapters;

  DESCRIBE(BloodPathChapterData, void, id, subChapters)
};

// Kept in the file; nothing fills it yet.
class BloodPathDebuffProgress : public Quest<EBloodPathDebuff> {
 public:
  EBloodPathDebuff type = EBloodPathDebuff::None;
  bool isFirstDiscover = false;
  bool isLastStep = false;
  int step = 0;

  DESCRIBE(BloodPathDebuffProgress, void, id, status, currentProgress, type, isFirstDiscover, isLastStep,
           step)
};

class BloodPathData {
 public:
  // Every campaign chapter after the first row, all sub-chapters locked; nothing chosen; no play today.
  void Initialize(const CampaignChapterGlobalDataConfig& campaign);
  bool Normalize();

  bool TryResetDaily(int free_play_per_day, int ads_play_per_day);
  bool HasFreePlay() const { return freePlayRemaining > 0; }
  bool HasAdsPlay() const { return adsPlayRemaining > 0; }
  bool TryConsumeFreePlay();
  bool TryConsumeAdsPlay();

  // Opens the chapter's first sub-chapter.
  void UnlockSubChapter(int chapter_id);
  // Opens exactly that sub-chapter when it exists and is locked; winning a campaign sub-chapter calls it.
  void UnlockNextSubChapter(int chapter_id, int sub_chapter_id);
  std::shared_ptr<BloodPathSubChapterData> GetBloodPathSubChapterData(int chapter_id,
                                                                      int sub_chapter_id) const;
  void SetFinishedSubCampaignChapter(int chapter_id, int sub_chapter_id);
  void SetSelectedChapter(int chapter_id, int sub_chapter_id);
  // Some sub-chapter is open and not yet won: the mode hub's red dot.
  bool HasAvailableSubChapter() const;

  std::vector<std::shared_ptr<BloodPathChapterData>> chapters;
  std::vector<std::shared_ptr<BloodPathDebuffProgress>> debuffProgresses;
  int lastDailyPlayDayIndex = -1;
  int freePlayRemaining = 0;
  int adsPlayRemaining = 0;
  ember::Property<int> SelectedChapter{0};
  ember::Property<int> SelectedSubChapter{0};

  DESCRIBE(BloodPathData, void, chapters, debuffProgresses, lastDailyPlayDayIndex, freePlayRemaining,
           adsPlayRemaining, SelectedChapter, SelectedSubChapter)
};

}  // namespace emberwall
