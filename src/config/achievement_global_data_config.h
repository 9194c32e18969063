// Achievements: a lifetime counter with stepped targets, steps numbered from 0, each paying its reward; the
// last row is the final step. Texts are "Achievement" strings keyed by the decimal id, with {0} for the
// step's target as screens show large numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/big_number_codec.h"
#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/quest_enums.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct AchievementProgressDataConfig {
  int step = 0;
  BigNumber targetAmount;
  GameResourcePtr reward;

  DESCRIBE(AchievementProgressDataConfig, void, step, targetAmount, reward)
};

struct AchievementDataConfig {
  int id = 0;
  EAchievementTarget target = EAchievementTarget::None;
  std::string description;
  std::vector<AchievementProgressDataConfig> progressDataConfigs;  // ascending steps

  const AchievementProgressDataConfig* GetProgressDataConfig(int step) const;
  // These need the step's row: callers ask only for steps they took from the table.
  BigNumber GetStepTargetAmount(int step) const;
  GameResourcePtr GetStepReward(int step) const;
  int GetLastStep() const;
  // `text` (the localised string) with {0} as the step's target amount on screen.
  std::string FormatDescription(std::string_view text, int step) const;
  std::string GetDescription(int step) const;

  DESCRIBE(AchievementDataConfig, void, id, target, description, progressDataConfigs)
};

class AchievementGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view ACHIEVEMENT_TABLE = "Achievement";

  std::vector<AchievementDataConfig> achievementDataConfigs;

  std::string_view SheetLoadName() const override { return "AchievementGlobalDataConfig"; }

  const std::vector<AchievementDataConfig>& AchievementDataConfigs() const { return achievementDataConfigs; }
  // 0 when the achievement or its step has no row.
  BigNumber GetTargetAmount(int id, int step) const;
  BigNumber GetTargetAmount(EAchievementTarget target, int step) const;

  DESCRIBE(AchievementGlobalDataConfig, void, achievementDataConfigs)
};

}  // namespace emberwall
