// The golem challenge: every few waves of a campaign, blood-path or crown-mission run the player may take on
// a golem. The table holds the golems a challenge can pin, the id each one fights under at every golem
// level (the level grows with each challenge won), the golem stats by the wave's mode type, when the first
// challenge wave comes and how far apart the next ones are, and the coins a challenge offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/modify_stat_data.h"
#include "config/shared_enums.h"

namespace emberwall {

// What every challenge carries: its run reward (and stat changes that no rule reads).
struct GolemChallengeCompletedDataConfig {
  std::vector<ModifyStatData> modifyStatDataList;
  InGameResource rewardResource;
  DESCRIBE(GolemChallengeCompletedDataConfig, void, modifyStatDataList, rewardResource)
};

struct GolemChallengeDataConfig {
  std::string id;                           // the golem's enemy id
  std::vector<std::string> levelUpGolemId;  // the id fought at golem level 1, 2, ...

  // The entry at `level` - 1, clamped to the list; `id` when the list or that entry is empty.
  const std::string& GetGolemIdAtLevel(int level) const;

  DESCRIBE(GolemChallengeDataConfig, void, id, levelUpGolemId)
};

struct GolemStatModeData {
  EModeType modeType = EModeType::None;
  std::vector<EnemyBasicStatDataConfig> golemStats;
  DESCRIBE(GolemStatModeData, void, modeType, golemStats)
};

// Golem stats by mode type.
struct GolemStatSubChapterDataConfig {
  std::vector<GolemStatModeData> golemStatModeDatas;

  // Only the first mode row of the mode type is searched: a golem that only a later row of the same type
  // holds is not found.
  const EnemyBasicStatDataConfig* GetGolemStatById(EModeType mode_type, const std::string& id) const;
  // The first mode row's own list; null when no row has the mode type.
  const std::vector<EnemyBasicStatDataConfig>* GetGolemStats(EModeType mode_type) const;

  DESCRIBE(GolemStatSubChapterDataConfig, void, golemStatModeDatas)
};

// An authoring grouping of stat sets; no rule reads it.
struct GolemStatChapterDataConfig {
  std::vector<GolemStatSubChapterDataConfig> subChapterGolemStats;
  DESCRIBE(GolemStatChapterDataConfig, void, subChapterGolemStats)
};

class GolemChallengeGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "GolemChallengeGlobalDataConfig"; }

  // Uniform among the rows; null without rows.
  const emberwall::GolemChallengeDataConfig* GetRandomGolemChallengeDataConfig() const;
  const emberwall::GolemChallengeDataConfig* GetGolemConfigById(const std::string& id) const;
  // The Normal mode row's stats.
  const EnemyBasicStatDataConfig* GetGolemStatById(const std::string& id) const {
    return GetGolemStatById(EModeType::Normal, id);
  }
  // Null when the stat set is missing.
  const EnemyBasicStatDataConfig* GetGolemStatById(EModeType mode_type, const std::string& id) const;

  const std::vector<emberwall::GolemChallengeDataConfig>& GolemChallengeDataConfig() const {
    return golemChallengeDataConfig;
  }
  const emberwall::GolemChallengeCompletedDataConfig& GolemChallengeCompletedDataConfig() const {
    return golemChallengeCompletedDataConfig;
  }
  float FirstChallengeDelay() const { return firstChallengeDelay; }
  float ChallengeCooldownAfterActivate() const { return challengeCooldownAfterActivate; }
  float ChallengeCooldownAfterDisappear() const { return challengeCooldownAfterDisappear; }
  float ChallengeNotificationDuration() const { return challengeNotificationDuration; }
  int GolemMaxLevel() const { return golemMaxLevel; }
  int FirstGolemWave() const { return firstGolemWave; }
  int GolemWaveInterval() const { return golemWaveInterval; }
  int GolemLevelIncreasePerChallengeCompleted() const { return golemLevelIncreasePerChallengeCompleted; }

  emberwall::GolemChallengeCompletedDataConfig golemChallengeCompletedDataConfig;
  std::vector<emberwall::GolemChallengeDataConfig> golemChallengeDataConfig;
  std::shared_ptr<GolemStatSubChapterDataConfig> golemStatConfig;  // null: the stat set is missing
  float firstChallengeDelay = 0;                                   // not read by any rule
  float challengeCooldownAfterActivate = 0;                        // not read by any rule
  float challengeCooldownAfterDisappear = 0;                       // not read by any rule
  float challengeNotificationDuration = 0;                         // seconds the offer stays on screen
  int firstGolemWave = 0;
  int golemWaveInterval = 0;
  int golemMaxLevel = 0;
  int golemLevelIncreasePerChallengeCompleted = 0;  // below 2 counts as 1

  DESCRIBE(GolemChallengeGlobalDataConfig, void, golemChallengeCompletedDataConfig, golemChallengeDataConfig,
           golemStatConfig, firstChallengeDelay, challengeCooldownAfterActivate,
           challengeCooldownAfterDisappear, challengeNotificationDuration, firstGolemWave, golemWaveInterval,
           golemMaxLevel, golemLevelIncreasePerChallengeCompleted)
};

}  // namespace emberwall
