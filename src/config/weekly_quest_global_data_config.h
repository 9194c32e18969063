// The week's quests and point milestones, on the rules of every quest board
// (config/quest_board_data_config.h). Texts are "WeeklyQuest" strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/quest_board_data_config.h"

namespace emberwall {

struct WeeklyQuestDataConfig : QuestBoardDataConfig {
  EWeeklyQuestTarget questTarget = EWeeklyQuestTarget::None;

  // The row's "WeeklyQuest" text, formatted.
  std::string GetDescription() const;

  DESCRIBE(WeeklyQuestDataConfig, QuestBoardDataConfig, questTarget)
};

struct WeeklyQuestProgressStepDataConfig : QuestProgressStepDataConfig {
  DESCRIBE(WeeklyQuestProgressStepDataConfig, QuestProgressStepDataConfig)
};

class WeeklyQuestGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view WEEKLY_QUEST_TABLE = "WeeklyQuest";

  std::vector<WeeklyQuestDataConfig> weeklyQuestDataConfigs;
  std::vector<WeeklyQuestProgressStepDataConfig> weeklyQuestProgressStepDataConfigs;  // ascending milestones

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
