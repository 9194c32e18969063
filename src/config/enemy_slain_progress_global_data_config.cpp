/*
 * Registers the kill ladder table and reads targets and rewards from an enemy's ladder. Lookups go
 * from enemy id to ladder and then from step number to row, and each stage passes a miss on as
 * null until the public getter turns it into a zero amount or an empty reward. A table rule checks
 * the shape of the ladders and then compares them with the codex table.
 */
#include "config/enemy_slain_progress_global_data_config.h"

#include "config/enemy_codex_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/reward_check.h"

namespace emberwall {

EMBER_TABLE(EnemySlainProgressConfig, EnemySlainProgressGlobalDataConfig,
            "EnemySlainProgressGlobalDataConfig", AtStart, 13)

namespace {

// Stands in for a missing reward so that the single-reward getters never return a null pointer;
// each call makes a separate item.
GameResourcePtr Nothing() { return std::make_shared<GameResource>(EResourceType::None, BigNumber(0)); }

const EnemySlainProgressStepDataConfig* StepOf(const EnemySlainProgressDataConfig* ladder, int step) {
  // Accepting null lets callers pass the result of GetLadder straight in.
  if (!ladder) return nullptr;
  for (const auto& row : ladder->progressSteps) {
    // The match is on the row's step number, not its position in the list.
    if (row.step == step) return &row;
  }
  return nullptr;
}

}  // namespace

const EnemySlainProgressDataConfig* EnemySlainProgressGlobalDataConfig::GetLadder(
    const std::string& id) const {
  for (const auto& ladder : enemySlainProgressDataConfigs) {
    if (ladder.id == id) return &ladder;
  }
  return nullptr;
}

GameResourcePtr EnemySlainProgressGlobalDataConfig::GetFirstDiscoverReward(const std::string& id) const {
  const EnemySlainProgressDataConfig* ladder = GetLadder(id);
  // The fallback covers both an unknown enemy and a ladder that has no first-kill reward.
  return ladder && ladder->firstDiscoverReward ? ladder->firstDiscoverReward : Nothing();
}

BigNumber EnemySlainProgressGlobalDataConfig::GetTargetAmount(const std::string& id, int step) const {
  const EnemySlainProgressStepDataConfig* row = StepOf(GetLadder(id), step);
  // The table rule requires targets above 0, so in a table that passes it 0 can only mean a
  // missing ladder or step.
  return row ? BigNumber(row->targetAmount) : BigNumber(0);
}

GameResourcePtr EnemySlainProgressGlobalDataConfig::GetProgressReward(const std::string& id, int step) const {
  const EnemySlainProgressStepDataConfig* row = StepOf(GetLadder(id), step);
  return row && row->reward ? row->reward : Nothing();
}

bool EnemySlainProgressGlobalDataConfig::IsProgressOnLastStep(const std::string& enemy_id, int step) const {
  const EnemySlainProgressDataConfig* ladder = GetLadder(enemy_id);
  // The last row is taken by position, not by the highest number, so this relies on the steps
  // being listed in ascending order.
  return ladder && !ladder->progressSteps.empty() && ladder->progressSteps.back().step == step;
}

std::pair<GameResourceList, int> EnemySlainProgressGlobalDataConfig::GetLastestProgressRewards(
    const std::string& enemy_id, const BigNumber& current_progress) const {
  const EnemySlainProgressDataConfig* ladder = GetLadder(enemy_id);
  std::pair<GameResourceList, int> reached{{}, 0};
  if (!ladder) return reached;
  for (const auto& row : ladder->progressSteps) {
    // A target that is met exactly counts as reached. With targets 10, 50 and 100 for steps 0 to
    // 2, 60 kills give the rewards of steps 0 and 1 and the number 1. The number is also 0 when
    // nothing is reached, so only the empty list tells that apart from step 0.
    if (BigNumber(row.targetAmount) <= current_progress) {
      reached.first.push_back(row.reward);
      reached.second = row.step;
    }
  }
  return reached;
}

// Every codex enemy has a ladder; each ladder numbers its steps from 0 without a gap, has at least two, and
// its lifetime targets rise above 0; its rewards grant what they show.
TABLE_RULE(KillLaddersRiseFromStepZero) {
  const auto* ladders = tables.Get<EnemySlainProgressGlobalDataConfig>("EnemySlainProgressGlobalDataConfig");
  if (!ladders) return;
  const char* file = "EnemySlainProgressGlobalDataConfig.json";
  const auto& rows = ladders->enemySlainProgressDataConfigs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string place = "enemySlainProgressDataConfigs[" + std::to_string(i) + "]";
    const auto& steps = rows[i].progressSteps;
    if (steps.size() < 2) report.Problem(file, place + ".progressSteps", "a ladder needs at least two steps");
    // Starting at 0 lets one comparison cover both demands: the first target must be above 0 and
    // later ones above the one before.
    int last_target = 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      std::string at = place + ".progressSteps[" + std::to_string(s) + "]";
      if (steps[s].step != static_cast<int>(s))
        report.Problem(file, at + ".step", "steps run from 0 without a gap");
      if (steps[s].targetAmount <= last_target) {
        report.Problem(file, at + ".targetAmount",
                       "expected a lifetime total above the step before and above 0");
      }
      // This advances even after a bad target, so each step is compared with its direct neighbour:
      // 10, 5, 7 reports only the 5.
      last_target = steps[s].targetAmount;
      CheckRewardItems({steps[s].reward}, file, at + ".reward", report);
    }
    // The first-kill reward is optional and is checked only when set.
    if (rows[i].firstDiscoverReward)
      CheckRewardItems({rows[i].firstDiscoverReward}, file, place + ".firstDiscoverReward", report);
  }
  const auto* codex = tables.Get<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig");
  // The codex is needed only for the comparison below, so the ladders' own checks have already run
  // when it is absent.
  if (!codex) return;
  for (const std::string& id : codex->GetAllCodexEnemyIds()) {
    // The check runs one way: a ladder whose enemy is not in the codex is not reported.
    if (!ladders->GetLadder(id)) {
      report.Problem(file, "enemySlainProgressDataConfigs", "no kill ladder for codex enemy " + id);
    }
  }
}

}  // namespace emberwall
