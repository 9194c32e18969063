// The codex's kill ladders: per enemy, a reward for the first kill and steps of rising lifetime kill totals,
// each with its reward.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"

namespace emberwall {

struct EnemySlainProgressStepDataConfig {
  int step = 0;
  int targetAmount = 0;  // lifetime kills of the enemy
  GameResourcePtr reward;
  DESCRIBE(EnemySlainProgressStepDataConfig, void, step, targetAmount, reward)
};

struct EnemySlainProgressDataConfig {
  std::string id;  // enemy id
  GameResourcePtr firstDiscoverReward;
  std::vector<EnemySlainProgressStepDataConfig> progressSteps;
  DESCRIBE(EnemySlainProgressDataConfig, void, id, firstDiscoverReward, progressSteps)
};

struct EnemyChapterSlainProgressDataConfig {
  int chapter = 0;
  std::vector<EnemySlainProgressDataConfig> slainProgressDataConfigs;
  DESCRIBE(EnemyChapterSlainProgressDataConfig, void, chapter, slainProgressDataConfigs)
};

class EnemySlainProgressGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "EnemySlainProgressGlobalDataConfig"; }

  const std::vector<EnemySlainProgressDataConfig>& EnemySlainProgressDataConfigs() const {
    return enemySlainProgressDataConfigs;
  }
  const EnemySlainProgressDataConfig* GetLadder(const std::string& id) const;
  // The table's own item; a new None item of 0 when there is none. Callers never change it.
  GameResourcePtr GetFirstDiscoverReward(const std::string& id) const;
  BigNumber GetTargetAmount(const std::string& id, int step) const;
  GameResourcePtr GetProgressReward(const std::string& id, int step) const;
  // `step` is the step number of the ladder's last row.
  bool IsProgressOnLastStep(const std::string& enemy_id, int step) const;
  // The rewards of every step reached by `current_progress` kills, and the last such step's number.
  std::pair<GameResourceList, int> GetLastestProgressRewards(const std::string& enemy_id,
                                                             const BigNumber& current_progress) const;

  std::optional<EnemyChapterSlainProgressDataConfig> golemSlainProgressDataConfig;
  std::vector<EnemyChapterSlainProgressDataConfig> chapterSlainProgressDataConfigs;
  std::vector<EnemySlainProgressDataConfig> enemySlainProgressDataConfigs;

  DESCRIBE(EnemySlainProgressGlobalDataConfig, void, golemSlainProgressDataConfig,
           chapterSlainProgressDataConfigs, enemySlainProgressDataConfigs)
};

}  // namespace emberwall
