#include "config/weekly_quest_global_data_config.h"

#include "config/daily_quest_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/quest_rules.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(WeeklyQuestConfig, WeeklyQuestGlobalDataConfig, "WeeklyQuestGlobalDataConfig", AtStart, 33)

std::string WeeklyQuestDataConfig::FormatDescription(std::string_view text) const {
  return ReplaceFirstToken(text, std::to_string(targetAmount));
}

std::string WeeklyQuestDataConfig::GetDescription() const {
  return FormatDescription(ExtensionLocalization::GetString(WeeklyQuestGlobalDataConfig::WEEKLY_QUEST_TABLE,
                                                            std::to_string(id), ""));
}

std::optional<int> WeeklyQuestGlobalDataConfig::GetWeeklyQuestConfigTargetAmount(
    EWeeklyQuestTarget target) const {
  for (const WeeklyQuestDataConfig& row : weeklyQuestDataConfigs) {
    if (row.questTarget == target) return row.targetAmount;
  }
  return std::nullopt;
}

TABLE_RULE(WeeklyQuestBoard) {
  const auto* quests = tables.Get<WeeklyQuestGlobalDataConfig>("WeeklyQuestGlobalDataConfig");
  if (!quests) return;
  std::vector<QuestRowFacts> rows;
  for (const WeeklyQuestDataConfig& row : quests->weeklyQuestDataConfigs) {
    rows.push_back({row.id, static_cast<int>(row.questTarget), ember::EnumName(row.questTarget),
                    row.questTarget != EWeeklyQuestTarget::Login, row.targetAmount, row.point});
  }
  std::vector<int> milestones;
  for (const auto& step : quests->weeklyQuestProgressStepDataConfigs) milestones.push_back(step.milestone);
  CheckQuestBoard(report, "WeeklyQuestGlobalDataConfig.json", "weeklyQuestDataConfigs", rows,
                  "weeklyQuestProgressStepDataConfigs", milestones);
}

}  // namespace emberwall
