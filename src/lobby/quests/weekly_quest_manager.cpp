/*
 * Binds the shared quest board to the weekly table and the weekly save section. Each function is a
 * stateless hook that hands the board's code the table rows, the saved list, the week check or the
 * rebuild.
 */
#include "lobby/quests/weekly_quest_manager.h"

#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {

const std::vector<WeeklyQuestRow>& WeeklyQuestFamily::Rows(const QuestTables& tables) {
  return tables.weeklyQuests;
}

// Hands out the save's own list by reference, so a change made through it lands in the section
// itself.
std::vector<std::shared_ptr<WeeklyQuest>>& WeeklyQuestFamily::Saved(UserWeeklyQuestData& section) {
  return section.weeklyQuestDataList;
}

bool WeeklyQuestFamily::IsCurrent(const UserWeeklyQuestData& section) { return section.HasResetThisWeek(); }

void WeeklyQuestFamily::Rebuild(UserWeeklyQuestData& section, const QuestTables& tables) {
  section.SetNewWeeklyQuest(tables.WeeklyBoardRows(), tables.WeeklyBoardMilestones());
}

std::optional<BigNumber> WeeklyQuestFamily::Threshold(const QuestTables& tables, EWeeklyQuestTarget target) {
  std::optional<int> amount = tables.GetWeeklyQuestConfigTargetAmount(target);
  if (!amount) return std::nullopt;
  return BigNumber(*amount);
}

UserWeeklyQuestData& WeeklyQuestFamily::SectionOf(QuestHost& host) { return host.WeeklyQuestData(); }

}  // namespace emberwall
