// The player's way through the campaign: the chapters reached (each with its sub-chapters), the best wave
// and the wave rewards of each sub-chapter (a normal and a premium entry per rewarded wave), the crowns won,
// win and loss counters and the chapter chosen for the next run. Chapter 0 is the tutorial: a new player
// starts in it, and it is never marked completed. The chapter structure comes from CampaignLayout.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/shared_enums.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"
#include "player/reward_status.h"

namespace emberwall {

EMBER_ENUM(EObjectStatus, None = 0, Locked = 1, Unlocked = 2, Completed = 3)
EMBER_ENUM(ECampaignWaveRewardType, None = 0, Normal = 1, Premium = 2)

class CampaignWaveRewardProgress {
 public:
  CampaignWaveRewardProgress() = default;
  CampaignWaveRewardProgress(int wave_id, ECampaignWaveRewardType reward_type, ERewardStatus reward_status)
      : id(wave_id), type(reward_type), status(reward_status) {}
  bool IsStatus(ERewardStatus wanted) const { return status == wanted; }
  void SetStatus(ERewardStatus value) { status = value; }

  int id = 0;  // the wave
  ECampaignWaveRewardType type = ECampaignWaveRewardType::None;
  ERewardStatus status = ERewardStatus::None;

  DESCRIBE(CampaignWaveRewardProgress, void, id, type, status)
};

class SubChapterCrownData {
 public:
  void SetResult(bool completed) { isCompleted = completed; }

  int id = 0;  // crown mission 0 to 2
  bool isCompleted = false;
  bool isClaimed = false;

  DESCRIBE(SubChapterCrownData, void, id, isCompleted, isClaimed)
};

class UserSubChapterData {
 public:
  UserSubChapterData() = default;
  UserSubChapterData(int sub_chapter_id, EObjectStatus object_status);

  bool IsStatus(EObjectStatus wanted) const { return status == wanted; }
  void SetStatus(EObjectStatus value) { status = value; }
  void SetBestWave(int wave) { bestWave = wave; }
  void SetLastPlayCrowns(int mask) { lastPlayCrownMask = mask; }
  void SetLoseStreak(int count) { loseStreak = count > 0 ? count : 0; }
  void SetLoseCount(int count) { loseCount = count > 0 ? count : 0; }
  void ResetLoseCount() { loseCount = 0; }
  void IncreaseLoseCount() { ++loseCount; }
  void IncreaseLoseStreak() { ++loseStreak; }
  void ResetLoseStreak() { loseStreak = 0; }
  // Entry i is bit i of `mask`.
  static std::vector<bool> GetOrbArrayFromMask(int mask, int total);
  // A normal entry, claimable at once, and a premium one, claimable with the chapter's wave pass; nothing
  // when the wave already has entries.
  void AddNewCampaignWaveRewardProgress(int chapter_id, int wave_id);
  void ChangeToPremiumStatus();
  // Claimable entries count only for a wave the table still rewards: a lost run records every wave it
  // passed, rewarded or not, and no screen can claim the others.
  bool HasUnClaimedCampaignWaveNormalReward(int chapter_id) const;
  bool HasUnClaimedCampaignWavePremiumReward(int chapter_id) const;
  std::vector<std::shared_ptr<CampaignWaveRewardProgress>> GetAllUnclaimedWaveRewards(
      int chapter_id, ECampaignWaveRewardType reward_type) const;
  std::shared_ptr<CampaignWaveRewardProgress> GetCampaignWaveRewardProgressById(
      int wave_id, ECampaignWaveRewardType reward_type) const;
  // One result per crown mission; a crown once won stays won.
  void SetLastPlayCrowns(const std::vector<bool>& crown_results);
  void SetCrownData(int crown_id, bool completed);
  bool TryUpdateBestOrbsFromLastPlay();
  int CompletedCrowns() const;

  int id = 0;
  int bestWave = 0;  // the highest wave with reward entries; 0 = never progressed
  // The furthest wave a lost run got through: the wave it fell in does not count. A run lost in wave 2
  // survived wave 1, though wave 1 is not yet a passed wave with reward entries.
  int bestWaveSurvived = 0;
  EObjectStatus status = EObjectStatus::None;
  std::vector<std::shared_ptr<CampaignWaveRewardProgress>> campaignWaveRewardProgresses;
  std::vector<std::shared_ptr<SubChapterCrownData>> subChapterCrownDataList;
  int bestCrown = 0;
  int maxCrown = 0;
  int bestCrownMask = 0;  // bit i = crown i
  int lastPlayCrownMask = 0;
  int loseStreak = 0;
  int loseCount = 0;

  DESCRIBE(UserSubChapterData, void, id, bestWave, status, campaignWaveRewardProgresses,
           subChapterCrownDataList, bestCrown, maxCrown, bestCrownMask, lastPlayCrownMask, loseStreak,
           loseCount, bestWaveSurvived)
};

class UserChapterData {
 public:
  UserChapterData() = default;
  // Every sub-chapter of the layout: sub-chapter 1 open, the others locked.
  UserChapterData(int chapter_id, EObjectStatus object_status);
  bool HasUnClaimedCampaignWaveReward() const;

  int id = 0;
  EObjectStatus status = EObjectStatus::None;
  std::vector<std::shared_ptr<UserSubChapterData>> subChapters;

  DESCRIBE(UserChapterData, void, id, status, subChapters)
};

// The older per-difficulty record; nothing in play adds one but SetFinishedCampaignDifficulty.
class UserCampaignDifficultData {
 public:
  void Initialize(EDifficulty difficulty);
  void SetPassedCampaignWave(int wave);
  int CountCampaignWave() const { return static_cast<int>(CampaignWaveRewardProgressList.size()); }
  bool IsFirstCampaignWaveById(int wave_id) const;
  bool IsLastCampaignWaveById(int wave_id) const;

  EDifficulty Difficulty = EDifficulty::None;
  ember::Property<int> BestWave;
  std::vector<int> PassedCampaignWaves;
  std::vector<int> ClaimedCampaignWaveRewards;
  std::vector<std::shared_ptr<CampaignWaveRewardProgress>> CampaignWaveRewardProgressList;
  bool IsUnlocked = false;
  bool IsFinished = false;

  DESCRIBE(UserCampaignDifficultData, void, Difficulty, BestWave, PassedCampaignWaves,
           ClaimedCampaignWaveRewards, CampaignWaveRewardProgressList, IsUnlocked, IsFinished)
};

class UserCampaignData {
 public:
  // Whether the wave pass of a chapter was bought; the purchase section answers once it is built.
  static std::function<bool(int chapter_id)>& WavePassOwned();

  void Initialize();
  // Fills what a file left out: a missing newest chapter is the highest recorded, and a missing selection
  // that chapter. True when it changed something.
  bool EnsureRuntimeData();

  void AddNewChapterData();
  // A won run: opens the next sub-chapter or chapter the first time, then (not for the tutorial chapter)
  // marks the sub-chapter completed and records its rewarded waves.
  void SetFinishedSubCampaignChapter(int chapter_id, int sub_chapter_id);
  // A lost run that passed waves.
  void SetPassedSubCampaignChapterWave(int chapter_id, int sub_chapter_id, int wave_id);
  // A lost run that got through `waves` waves; the record only grows.
  void SetSurvivedSubCampaignChapterWaves(int chapter_id, int sub_chapter_id, int waves);
  void SelectSubChapter(int chapter_id, int sub_chapter_id);
  void SetChapter(int chapter_id, int sub_chapter_id) { SelectSubChapter(chapter_id, sub_chapter_id); }
  void IncreaseLoseCount(int chapter_id, int sub_chapter_id);
  void IncreaseLoseStreak(int chapter_id, int sub_chapter_id);
  void ResetLoseStreak(int chapter_id, int sub_chapter_id);
  int GetTotalCrowns() const;
  void SetClaimedCrowns(int total) { ClaimedCrowns.Set(total); }
  bool HasUnClaimedCrownReward() const { return ClaimedCrowns.Value() < GetTotalCrowns(); }

  std::shared_ptr<UserChapterData> GetCampaignChapterData(int chapter_id) const;
  std::shared_ptr<UserSubChapterData> GetSubCampaignChapterData(int chapter_id, int sub_chapter_id) const;
  bool HasUnlockedChapter(int chapter_id) const { return GetCampaignChapterData(chapter_id) != nullptr; }
  bool IsCompletedChapter(int chapter_id, int sub_chapter_id) const;
  int GetBestWave() const;
  int GetLoseCount(int chapter_id, int sub_chapter_id) const;
  int GetLatestUnlockedChapter() const;
  int GetLatestUnlockedSubChapter(int chapter_id) const;
  std::pair<int, int> GetLatestUnlockedProgress() const;
  bool HasReachChapter(int chapter_id, int sub_chapter) const;
  int GetNumberOfClearedSubChapters() const;
  bool IsNewlyChapter(int chapter_id, int sub_chapter_id) const;
  int GetCurrentUnlockedWave() const;
  std::pair<int, int> GetHighestChapterAndSubChapter() const;
  bool HasUnClaimedCampaignReward() const;
  // Campaign-wide numbering: (c, s) is 3 (c - 1) + s; below 1 gives (0, 0).
  static std::pair<int, int> GetChapterAndSubFromId(int id);
  // True when the sub-chapter is its chapter's last; false when either is not recorded.
  bool IsLastSubChapter(int chapter_id, int sub_chapter_id) const;

  void SetCampaignDifficulty(EDifficulty difficulty) { Difficulty = difficulty; }
  std::shared_ptr<UserCampaignDifficultData> GetUserCampaignDifficultData(EDifficulty difficulty) const;
  void SetPassedCampaignWave(EDifficulty difficulty, int wave);
  // Finishes the record and opens the next difficulty, up to Extreme.
  void SetFinishedCampaignDifficulty(EDifficulty difficulty);

  std::vector<std::shared_ptr<UserChapterData>> UserChapterDataList;
  std::optional<ember::Property<int>> ChapterId;  // the newest chapter added
  std::optional<ember::Property<int>> SelectedChapter;
  ember::Property<int> SelectedSubChapter;
  ember::Property<int> WinCount;
  ember::Property<int> LoseCount;
  ember::Property<int> LoseStreak;
  ember::Property<int> ClaimedCrowns;  // total crowns at the last crown-reward claim
  bool HasClaimedFirstX2SpeedReward = false;
  EDifficulty Difficulty = EDifficulty::None;
  std::vector<std::shared_ptr<UserCampaignDifficultData>> UserCampaignDifficultDataList;
  std::vector<EDifficulty> CampaignDifficultiesUnlocked;

  DESCRIBE(UserCampaignData, void, UserChapterDataList, ChapterId, SelectedChapter, SelectedSubChapter,
           WinCount, LoseCount, LoseStreak, ClaimedCrowns, HasClaimedFirstX2SpeedReward, Difficulty,
           UserCampaignDifficultDataList, CampaignDifficultiesUnlocked)
};

}  // namespace emberwall
