// The week's quests and point milestones; as the daily ones, over a week. Texts are "WeeklyQuest" strings
// keyed by the decimal id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/quest_enums.h"
#include "engine/core/type_info.h"
#include "player/game_resource.h"

namespace emberwall {

struct WeeklyQuestDataConfig {
  int id = 0;
  EQuestCollectType type = EQuestCollectType::None;
  EWeeklyQuestTarget questTarget = EWeeklyQuestTarget::None;
  int targetAmount = 0;
  GameResourceList rewards;
  std::string description;
  int point = 0;

  std::string FormatDescription(std::string_view text) const;
  std::string GetDescription() const;

  DESCRIBE(WeeklyQuestDataConfig, void, id, type, questTarget, targetAmount, rewards, description, point)
};

struct WeeklyQuestProgressStepDataConfig {
  int milestone = 0;
  GameResourceList rewards;

  DESCRIBE(WeeklyQuestProgressStepDataConfig, void, milestone, rewards)
};

class WeeklyQuestGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view WEEKLY_QUEST_TABLE = "WeeklyQuest";

  std::vector<WeeklyQuestDataConfig> weeklyQuestDataConfigs;
  std::vector<WeeklyQuestProgressStepDataConfig> weeklyQuestProgressStepDataConfigs;

  std::string_view SheetLoadName() const override { return "WeeklyQuestGlobalDataConfig"; }

  const std::vector<WeeklyQuestDataConfig>& WeeklyQuestDataConfigs() const { return weeklyQuestDataConfigs; }
  const std::vector<WeeklyQuestProgressStepDataConfig>& WeeklyQuestProgressStepDataConfigs() const {
    return weeklyQuestProgressStepDataConfigs;
  }
  // No value when no row has the target (unlike the daily table's 0).
  std::optional<int> GetWeeklyQuestConfigTargetAmount(EWeeklyQuestTarget target) const;

  DESCRIBE(WeeklyQuestGlobalDataConfig, void, weeklyQuestDataConfigs, weeklyQuestProgressStepDataConfigs)
};

}  // namespace emberwall
