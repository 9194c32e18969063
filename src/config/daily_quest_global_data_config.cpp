/*
 * Serves the daily quest rows by id or by target and checks the table, leaving the searching and
 * the checking to the helpers shared by the quest boards. What is particular to this table is
 * passed in: its text table's name, its two lists and the targets that count as reported.
 */
#include "config/daily_quest_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/quest_rules.h"

namespace emberwall {

EMBER_TABLE(DailyQuestConfig, DailyQuestGlobalDataConfig, "DailyQuestGlobalDataConfig", AtStart, 10)

std::string DailyQuestDataConfig::GetDescription() const {
  return DescriptionIn(DailyQuestGlobalDataConfig::DAILY_QUEST_TABLE);
}

const DailyQuestDataConfig* DailyQuestGlobalDataConfig::GetDailyQuestConfig(int id) const {
  return FirstQuestRowWithId(dailyQuestDataConfigs, id);
}

// A result of 0 can also be a found row whose amount is 0.
int DailyQuestGlobalDataConfig::GetDailyQuestConfigTargetAmount(EDailyQuestTarget target) const {
  const DailyQuestDataConfig* row = FirstQuestRowWithTarget(dailyQuestDataConfigs, target);
  return row ? row->targetAmount : 0;
}

TABLE_RULE(DailyQuestBoard) {
  const auto* quests = tables.Get<DailyQuestGlobalDataConfig>("DailyQuestGlobalDataConfig");
  if (!quests) return;
  // Only an unreachable screen reports a second recruit.
  auto reported = [](EDailyQuestTarget target) { return target != EDailyQuestTarget::RecruitLegionOnceMore; };
  // The list names go along as text beside the lists themselves, so renaming a field means
  // changing its string here too.
  CheckQuestTable(report, "DailyQuestGlobalDataConfig.json", "dailyQuestDataConfigs",
                  quests->dailyQuestDataConfigs, "dailyQuestRewardDataConfigs",
                  quests->dailyQuestRewardDataConfigs, reported);
}

}  // namespace emberwall
