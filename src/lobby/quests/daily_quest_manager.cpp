/*
 * Fills in what the shared quest board leaves open for daily quests: where the rows and saved
 * quests are, when the board is out of date, how it is rebuilt and what completes a quest.
 */
#include "lobby/quests/daily_quest_manager.h"

#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "player/user_daily_quest_data.h"

namespace emberwall {

const std::vector<DailyQuestRow>& DailyQuestFamily::Rows(const QuestTables& tables) {
  return tables.dailyQuests;
}

std::vector<std::shared_ptr<DailyQuest>>& DailyQuestFamily::Saved(UserDailyQuestData& section) {
  return section.dailyQuestDataList;
}

bool DailyQuestFamily::IsCurrent(const UserDailyQuestData& section) { return section.IsRefreshedToday(); }

void DailyQuestFamily::Rebuild(UserDailyQuestData& section, const QuestTables& tables) {
  section.SetNewDailyQuest(tables.DailyBoardRows(), tables.DailyBoardMilestones());
}

// Always holds a value for daily quests; the optional is part of the signature the family
// provides.
std::optional<BigNumber> DailyQuestFamily::Threshold(const QuestTables& tables, EDailyQuestTarget target) {
  return BigNumber(tables.GetDailyQuestConfigTargetAmount(target));
}

UserDailyQuestData& DailyQuestFamily::SectionOf(QuestHost& host) { return host.DailyQuestData(); }

}  // namespace emberwall
