// Boss raid progress: the one stage the player is on with the best share of the boss's health dealt there,
// this ISO week's buffs and buffed element, the chosen boss and stage, and today's plays. A stage opens only
// once the one before it was beaten at 100 %; each Monday 00:00 UTC the raid starts again at stage 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "foundation/game_enums.h"

namespace emberwall {

class BossRaidGlobalDataConfig;

class BossRaidDifficultySaveData {
 public:
  BossRaidDifficultySaveData() = default;
  explicit BossRaidDifficultySaveData(int stage_number) : stage(stage_number) {}

  int GetHighestDamagePercent() const { return highestDamagePercent; }
  // Clamped to 0..100; the best stays.
  void SetHighestDamagePercent(int percent);
  bool IsReachedRewardDamagePercent(int required) const { return highestDamagePercent >= required; }
  bool IsPlayed() const { return highestDamagePercent > 0; }
  bool IsNotPlayed() const { return highestDamagePercent == 0; }

  int stage = 0;
  int highestDamagePercent = 0;  // 0 to 100

  DESCRIBE(BossRaidDifficultySaveData, void, stage, highestDamagePercent)
};

class BossRaidData {
 public:
  void Initialize(const BossRaidGlobalDataConfig& raid);

  bool TryResetDaily(int free_play_per_day, int ads_play_per_day);
  bool HasFreePlay() const { return freePlayRemaining > 0; }
  bool HasAdsPlay() const { return adsPlayRemaining > 0; }
  bool TryConsumeFreePlay();
  bool TryConsumeAdsPlay();

  // A new ISO week: stage 1 again with new buffs; true when it reset.
  bool TryResetWeeklyEvent(const BossRaidGlobalDataConfig& raid);
  void ResetWeeklyEventData(const BossRaidGlobalDataConfig& raid);
  // A raid starts at `stage`: the record moves on to it only when the table has that stage and the record's
  // stage was beaten at 100 %. Saves when it moved.
  void CreateStageSaveData(int stage, const BossRaidGlobalDataConfig& raid);
  std::shared_ptr<BossRaidDifficultySaveData> GetStageSaveData(int stage);
  // 100 below the current stage, the record's best on it, 0 above.
  int GetHighestDamagePercent(int stage);
  void SetHighestDamagePercent(int stage, int percent);

  std::shared_ptr<BossRaidDifficultySaveData> stageSaveData;
  std::vector<std::string> buffIds;
  ElementType buffedElement = ElementType::None;
  std::string selectedBossId;
  int selectedStage = 1;
  int lastWeeklyResetDayIndex = -1;
  int lastDailyPlayDayIndex = -1;
  int freePlayRemaining = 0;
  int adsPlayRemaining = 0;

  DESCRIBE(BossRaidData, void, stageSaveData, buffIds, buffedElement, selectedBossId, selectedStage,
           lastWeeklyResetDayIndex, lastDailyPlayDayIndex, freePlayRemaining, adsPlayRemaining)

 private:
  BossRaidDifficultySaveData& Stage(int missing_stage);
};

}  // namespace emberwall
