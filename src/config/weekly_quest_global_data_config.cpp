/*
 * Looks up weekly quest texts and target amounts, and checks the quest and milestone lists
 * together through the shared quest rules.
 */
#include "config/weekly_quest_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/quest_rules.h"

namespace emberwall {

EMBER_TABLE(WeeklyQuestConfig, WeeklyQuestGlobalDataConfig, "WeeklyQuestGlobalDataConfig", AtStart, 33)

std::string WeeklyQuestDataConfig::GetDescription() const {
  return DescriptionIn(WeeklyQuestGlobalDataConfig::WEEKLY_QUEST_TABLE);
}

std::optional<int> WeeklyQuestGlobalDataConfig::GetWeeklyQuestConfigTargetAmount(
    EWeeklyQuestTarget target) const {
  const WeeklyQuestDataConfig* row = FirstQuestRowWithTarget(weeklyQuestDataConfigs, target);
  // An absent target stays distinct from a row whose amount is 0, so callers must test the
  // optional before reading it.
  if (!row) return std::nullopt;
  return row->targetAmount;
}

TABLE_RULE(WeeklyQuestBoard) {
  const auto* quests = tables.Get<WeeklyQuestGlobalDataConfig>("WeeklyQuestGlobalDataConfig");
  // Without the table there is nothing to check, so the rule ends without a report.
  if (!quests) return;
  // Every weekly target is reported (None is refused on its own).
  auto reported = [](EWeeklyQuestTarget) { return true; };
  CheckQuestTable(report, "WeeklyQuestGlobalDataConfig.json", "weeklyQuestDataConfigs",
                  quests->weeklyQuestDataConfigs, "weeklyQuestProgressStepDataConfigs",
                  quests->weeklyQuestProgressStepDataConfigs, reported);
}

}  // namespace emberwall
