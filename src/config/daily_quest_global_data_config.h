// The day's quests and the day's point milestones, on the rules of every quest board
// (config/quest_board_data_config.h). Texts are "DailyQuest" strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/quest_board_data_config.h"

namespace emberwall {

struct DailyQuestDataConfig : QuestBoardDataConfig {
  EDailyQuestTarget questTarget = EDailyQuestTarget::None;

  // The row's "DailyQuest" text, formatted.
  std::string GetDescription() const;

  DESCRIBE(DailyQuestDataConfig, QuestBoardDataConfig, questTarget)
};

struct DailyQuestProgressStepDataConfig : QuestProgressStepDataConfig {
  DESCRIBE(DailyQuestProgressStepDataConfig, QuestProgressStepDataConfig)
};

class DailyQuestGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view DAILY_QUEST_TABLE = "DailyQuest";

  std::vector<DailyQuestDataConfig> dailyQuestDataConfigs;
  std::vector<DailyQuestProgressStepDataConfig> dailyQuestRewardDataConfigs;  // ascending milestones

  std::string_view SheetLoadName() const override { return "DailyQuestGlobalDataConfig"; }

  const std::vector<DailyQuestDataConfig>& DailyQuestDataConfigs() const { return dailyQuestDataConfigs; }
  const std::vector<DailyQuestProgressStepDataConfig>& DailyQuestRewardDataConfigs() const {
    return dailyQuestRewardDataConfigs;
  }
  int GetNumberOfDailyQuestConfig() const { return static_cast<int>(dailyQuestDataConfigs.size()); }
  const DailyQuestDataConfig* GetDailyQuestConfig(int id) const;
  // 0 when no row has the target.
  int GetDailyQuestConfigTargetAmount(EDailyQuestTarget target) const;

  DESCRIBE(DailyQuestGlobalDataConfig, void, dailyQuestDataConfigs, dailyQuestRewardDataConfigs)
};

}  // namespace emberwall
