#include "player/user_campaign_data.h"

#include <algorithm>
#include <bit>

#include "player/blood_path_data.h"
#include "player/campaign_layout.h"
#include "player/user_data.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

int Get(const std::optional<ember::Property<int>>& value) { return value ? value->Value() : 0; }

}  // namespace

// ---- Sub-chapters

UserSubChapterData::UserSubChapterData(int sub_chapter_id, EObjectStatus object_status)
    : id(sub_chapter_id), status(object_status), maxCrown(3) {
  for (int crown = 0; crown < 3; ++crown) {
    auto made = std::make_shared<SubChapterCrownData>();
    made->id = crown;
    subChapterCrownDataList.push_back(made);
  }
}

void UserSubChapterData::AddNewCampaignWaveRewardProgress(int chapter_id, int wave_id) {
  for (const auto& entry : campaignWaveRewardProgresses) {
    if (entry && entry->id == wave_id) return;
  }
  bool pass = UserCampaignData::WavePassOwned()(chapter_id);
  campaignWaveRewardProgresses.push_back(std::make_shared<CampaignWaveRewardProgress>(
      wave_id, ECampaignWaveRewardType::Normal, ERewardStatus::Claimable));
  campaignWaveRewardProgresses.push_back(std::make_shared<CampaignWaveRewardProgress>(
      wave_id, ECampaignWaveRewardType::Premium,
      pass ? ERewardStatus::Claimable : ERewardStatus::NotClaimable));
  bestWave = std::max(bestWave, wave_id);
}

void UserSubChapterData::ChangeToPremiumStatus() {
  for (const auto& entry : campaignWaveRewardProgresses) {
    if (entry && entry->type == ECampaignWaveRewardType::Premium &&
        entry->IsStatus(ERewardStatus::NotClaimable)) {
      entry->SetStatus(ERewardStatus::Claimable);
    }
  }
}

std::vector<std::shared_ptr<CampaignWaveRewardProgress>> UserSubChapterData::GetAllUnclaimedWaveRewards(
    int chapter_id, ECampaignWaveRewardType reward_type) const {
  std::vector<int> rewarded = CampaignLayout::Current().GetRewardWaves(chapter_id, id);
  std::vector<std::shared_ptr<CampaignWaveRewardProgress>> found;
  for (const auto& entry : campaignWaveRewardProgresses) {
    if (entry && entry->type == reward_type && entry->IsStatus(ERewardStatus::Claimable) &&
        std::find(rewarded.begin(), rewarded.end(), entry->id) != rewarded.end()) {
      found.push_back(entry);
    }
  }
  return found;
}

bool UserSubChapterData::HasUnClaimedCampaignWaveNormalReward(int chapter_id) const {
  return !GetAllUnclaimedWaveRewards(chapter_id, ECampaignWaveRewardType::Normal).empty();
}

bool UserSubChapterData::HasUnClaimedCampaignWavePremiumReward(int chapter_id) const {
  return !GetAllUnclaimedWaveRewards(chapter_id, ECampaignWaveRewardType::Premium).empty();
}

std::shared_ptr<CampaignWaveRewardProgress> UserSubChapterData::GetCampaignWaveRewardProgressById(
    int wave_id, ECampaignWaveRewardType reward_type) const {
  for (const auto& entry : campaignWaveRewardProgresses) {
    if (entry && entry->id == wave_id && entry->type == reward_type) return entry;
  }
  return nullptr;
}

void UserSubChapterData::SetLastPlayCrowns(const std::vector<bool>& crown_results) {
  std::size_t count = std::min(crown_results.size(), subChapterCrownDataList.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (crown_results[i] && subChapterCrownDataList[i]) subChapterCrownDataList[i]->isCompleted = true;
  }
}

void UserSubChapterData::SetCrownData(int crown_id, bool completed) {
  for (const auto& crown : subChapterCrownDataList) {
    if (crown && crown->id == crown_id && !crown->isCompleted) crown->isCompleted = completed;
  }
}

bool UserSubChapterData::TryUpdateBestOrbsFromLastPlay() {
  int merged = bestCrownMask | lastPlayCrownMask;
  if (merged == bestCrownMask) return false;
  bestCrownMask = merged;
  bestCrown = std::popcount(static_cast<unsigned>(merged));
  return true;
}

int UserSubChapterData::CompletedCrowns() const {
  int total = 0;
  for (const auto& crown : subChapterCrownDataList) total += crown && crown->isCompleted ? 1 : 0;
  return total;
}

std::vector<bool> UserSubChapterData::GetOrbArrayFromMask(int mask, int total) {
  std::vector<bool> orbs(static_cast<std::size_t>(std::max(total, 0)));
  for (int i = 0; i < total && i < 31; ++i) orbs[static_cast<std::size_t>(i)] = (mask >> i) & 1;
  return orbs;
}

// ---- Chapters

UserChapterData::UserChapterData(int chapter_id, EObjectStatus object_status)
    : id(chapter_id), status(object_status) {
  for (int sub : CampaignLayout::Current().GetSubChapterIds(chapter_id)) {
    subChapters.push_back(std::make_shared<UserSubChapterData>(
        sub, sub == 1 ? EObjectStatus::Unlocked : EObjectStatus::Locked));
  }
}

bool UserChapterData::HasUnClaimedCampaignWaveReward() const {
  for (const auto& sub : subChapters) {
    if (sub && sub->HasUnClaimedCampaignWaveNormalReward(id)) return true;
  }
  return false;
}

void UserCampaignDifficultData::Initialize(EDifficulty difficulty) {
  Difficulty = difficulty;
  BestWave.Set(0);
  PassedCampaignWaves.clear();
  ClaimedCampaignWaveRewards.clear();
  CampaignWaveRewardProgressList.clear();
  IsUnlocked = true;
  IsFinished = false;
}

void UserCampaignDifficultData::SetPassedCampaignWave(int wave) {
  if (std::find(PassedCampaignWaves.begin(), PassedCampaignWaves.end(), wave) == PassedCampaignWaves.end()) {
    PassedCampaignWaves.push_back(wave);
  }
}

bool UserCampaignDifficultData::IsFirstCampaignWaveById(int wave_id) const {
  const auto& list = CampaignWaveRewardProgressList;
  return list.empty() || (list.front() && list.front()->id == wave_id);
}

bool UserCampaignDifficultData::IsLastCampaignWaveById(int wave_id) const {
  const auto& list = CampaignWaveRewardProgressList;
  return list.empty() || (list.back() && list.back()->id == wave_id);
}

// ---- The section

std::function<bool(int)>& UserCampaignData::WavePassOwned() {
  static std::function<bool(int)> owned = [](int) { return false; };
  return owned;
}

void UserCampaignData::Initialize() {
  UserChapterDataList.clear();
  ChapterId.emplace(-1);
  SelectedChapter.emplace(0);
  SelectedSubChapter.Set(0);
  WinCount.Set(0);
  LoseCount.Set(0);
  LoseStreak.Set(0);
  ClaimedCrowns.Set(0);
  AddNewChapterData();
}

bool UserCampaignData::EnsureRuntimeData() {
  bool changed = false;
  if (!ChapterId) {
    int highest = 0;
    for (const auto& chapter : UserChapterDataList) {
      if (chapter) highest = std::max(highest, chapter->id);
    }
    ChapterId.emplace(highest);
    changed = true;
  }
  if (!SelectedChapter) {
    SelectedChapter.emplace(ChapterId->Value());
    changed = true;
  }
  return changed;
}

void UserCampaignData::AddNewChapterData() {
  if (!ChapterId) ChapterId.emplace(-1);
  if (ChapterId->Value() >= CampaignLayout::Current().GetMaxChapterId()) return;
  int next = ChapterId->Value() + 1;
  ChapterId->Set(next);
  UserChapterDataList.push_back(std::make_shared<UserChapterData>(next, EObjectStatus::Unlocked));
  SelectSubChapter(next, 1);
}

void UserCampaignData::SetFinishedSubCampaignChapter(int chapter_id, int sub_chapter_id) {
  auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id);
  auto chapter = GetCampaignChapterData(chapter_id);
  if (!sub || !chapter) return;
  if (!sub->IsStatus(EObjectStatus::Completed)) {
    const auto& last = chapter->subChapters.back();
    if (last && last->id == sub_chapter_id) {
      // Tutorial sub-chapters never become completed, so a replay of the last one would add a chapter each
      // time: only a win in the newest chapter opens the next.
      if (ChapterId && ChapterId->Value() == chapter_id) AddNewChapterData();
    } else if (auto next = GetSubCampaignChapterData(chapter_id, sub_chapter_id + 1)) {
      next->SetStatus(EObjectStatus::Unlocked);
      SelectSubChapter(chapter_id, sub_chapter_id + 1);
    }
    // A sub-chapter cleared for the first time opens the same one on the blood path.
    if (UserData* data = UserResource::Data();
        data && data->CampaignData.get() == this && data->BloodPathData)
      data->BloodPathData->UnlockNextSubChapter(chapter_id, sub_chapter_id);
  }
  // The tutorial chapter is never completed and pays no wave rewards, so it cannot be replayed for them.
  if (chapter_id == 0) return;
  sub->SetStatus(EObjectStatus::Completed);
  for (int wave : CampaignLayout::Current().GetRewardWaves(chapter_id, sub_chapter_id)) {
    sub->AddNewCampaignWaveRewardProgress(chapter_id, wave);
  }
}

void UserCampaignData::SetPassedSubCampaignChapterWave(int chapter_id, int sub_chapter_id, int wave_id) {
  if (wave_id == 0) return;
  if (auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id)) {
    sub->AddNewCampaignWaveRewardProgress(chapter_id, wave_id);
  }
}

void UserCampaignData::SetSurvivedSubCampaignChapterWaves(int chapter_id, int sub_chapter_id, int waves) {
  if (auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id))
    sub->bestWaveSurvived = std::max(sub->bestWaveSurvived, waves);
}

void UserCampaignData::SelectSubChapter(int chapter_id, int sub_chapter_id) {
  if (SelectedChapter) {
    SelectedChapter->Set(chapter_id);
  } else {
    SelectedChapter.emplace(chapter_id);
  }
  SelectedSubChapter.Set(sub_chapter_id);
}

void UserCampaignData::IncreaseLoseCount(int chapter_id, int sub_chapter_id) {
  LoseCount.Set(LoseCount.Value() + 1);
  if (auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id)) ++sub->loseCount;
}

void UserCampaignData::IncreaseLoseStreak(int chapter_id, int sub_chapter_id) {
  LoseStreak.Set(LoseStreak.Value() + 1);
  if (auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id)) ++sub->loseStreak;
}

void UserCampaignData::ResetLoseStreak(int chapter_id, int sub_chapter_id) {
  LoseStreak.Set(0);
  if (auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id)) sub->loseStreak = 0;
}

int UserCampaignData::GetTotalCrowns() const {
  int total = 0;
  for (const auto& chapter : UserChapterDataList) {
    if (!chapter) continue;
    for (const auto& sub : chapter->subChapters) total += sub ? sub->CompletedCrowns() : 0;
  }
  return total;
}

std::shared_ptr<UserChapterData> UserCampaignData::GetCampaignChapterData(int chapter_id) const {
  for (const auto& chapter : UserChapterDataList) {
    if (chapter && chapter->id == chapter_id) return chapter;
  }
  return nullptr;
}

std::shared_ptr<UserSubChapterData> UserCampaignData::GetSubCampaignChapterData(int chapter_id,
                                                                                int sub_chapter_id) const {
  auto chapter = GetCampaignChapterData(chapter_id);
  if (!chapter) return nullptr;
  for (const auto& sub : chapter->subChapters) {
    if (sub && sub->id == sub_chapter_id) return sub;
  }
  return nullptr;
}

bool UserCampaignData::IsCompletedChapter(int chapter_id, int sub_chapter_id) const {
  auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id);
  return sub && sub->IsStatus(EObjectStatus::Completed);
}

int UserCampaignData::GetBestWave() const {
  auto sub = GetSubCampaignChapterData(Get(SelectedChapter), SelectedSubChapter.Value());
  return sub ? sub->bestWave : 0;
}

int UserCampaignData::GetLoseCount(int chapter_id, int sub_chapter_id) const {
  auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id);
  return sub ? sub->loseCount : 0;
}

int UserCampaignData::GetLatestUnlockedChapter() const {
  int highest = -1;
  for (const auto& chapter : UserChapterDataList) {
    if (chapter) highest = std::max(highest, chapter->id);
  }
  return highest < 0 ? 1 : highest;
}

int UserCampaignData::GetLatestUnlockedSubChapter(int chapter_id) const {
  auto chapter = GetCampaignChapterData(chapter_id);
  int highest = 1;
  if (!chapter) return highest;
  for (const auto& sub : chapter->subChapters) {
    if (sub && (sub->IsStatus(EObjectStatus::Unlocked) || sub->IsStatus(EObjectStatus::Completed))) {
      highest = std::max(highest, sub->id);
    }
  }
  return highest;
}

std::pair<int, int> UserCampaignData::GetLatestUnlockedProgress() const {
  int chapter = GetLatestUnlockedChapter();
  return {chapter, GetLatestUnlockedSubChapter(chapter)};
}

bool UserCampaignData::HasReachChapter(int chapter_id, int sub_chapter) const {
  auto [c, s] = GetLatestUnlockedProgress();
  return chapter_id < c || (chapter_id == c && sub_chapter <= s);
}

int UserCampaignData::GetNumberOfClearedSubChapters() const {
  auto [c, s] = GetLatestUnlockedProgress();
  return c < 1 ? 0 : s + 3 * c - 4;
}

bool UserCampaignData::IsNewlyChapter(int chapter_id, int sub_chapter_id) const {
  if (chapter_id != Get(SelectedChapter) || sub_chapter_id != SelectedSubChapter.Value()) return false;
  auto sub = GetSubCampaignChapterData(chapter_id, sub_chapter_id);
  return sub && sub->bestWave == 0;
}

int UserCampaignData::GetCurrentUnlockedWave() const {
  int chapter = Get(SelectedChapter);
  int sub_id = SelectedSubChapter.Value();
  auto sub = GetSubCampaignChapterData(chapter, sub_id);
  if (!sub) return 1;
  int next = sub->bestWave + 1;
  if (next < 1) return 1;
  return std::min(next, CampaignLayout::Current().GetTotalWaves(chapter, sub_id));
}

std::pair<int, int> UserCampaignData::GetHighestChapterAndSubChapter() const {
  std::pair<int, int> best{1, 1};
  bool found = false;
  for (const auto& chapter : UserChapterDataList) {
    if (!chapter) continue;
    for (const auto& sub : chapter->subChapters) {
      if (!sub || !sub->IsStatus(EObjectStatus::Completed)) continue;
      if (!found || chapter->id > best.first || (chapter->id == best.first && sub->id > best.second)) {
        best = {chapter->id, sub->id};
        found = true;
      }
    }
  }
  return best;
}

bool UserCampaignData::HasUnClaimedCampaignReward() const {
  for (const auto& chapter : UserChapterDataList) {
    if (chapter && chapter->HasUnClaimedCampaignWaveReward()) return true;
  }
  return false;
}

bool UserCampaignData::IsLastSubChapter(int chapter_id, int sub_chapter_id) const {
  auto chapter = GetCampaignChapterData(chapter_id);
  if (!chapter || chapter->subChapters.empty() || !chapter->subChapters.back()) return false;
  return chapter->subChapters.back()->id == sub_chapter_id;
}

std::shared_ptr<UserCampaignDifficultData> UserCampaignData::GetUserCampaignDifficultData(
    EDifficulty difficulty) const {
  for (const auto& record : UserCampaignDifficultDataList) {
    if (record && record->Difficulty == difficulty) return record;
  }
  return nullptr;
}

void UserCampaignData::SetPassedCampaignWave(EDifficulty difficulty, int wave) {
  if (auto record = GetUserCampaignDifficultData(difficulty)) record->SetPassedCampaignWave(wave);
}

void UserCampaignData::SetFinishedCampaignDifficulty(EDifficulty difficulty) {
  auto record = GetUserCampaignDifficultData(difficulty);
  if (!record) return;
  record->IsFinished = true;
  auto next = static_cast<EDifficulty>(static_cast<int>(difficulty) + 1);
  if (static_cast<int>(next) > static_cast<int>(EDifficulty::Extreme)) return;
  auto made = std::make_shared<UserCampaignDifficultData>();
  made->Initialize(next);
  UserCampaignDifficultDataList.push_back(made);
}

std::pair<int, int> UserCampaignData::GetChapterAndSubFromId(int id) {
  if (id < 1) return {0, 0};
  return {(id - 1) / 3 + 1, (id - 1) % 3 + 1};
}

}  // namespace emberwall
