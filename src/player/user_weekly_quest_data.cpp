#include "player/user_weekly_quest_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

void UserWeeklyQuestData::SetNewWeeklyQuest(const WeeklyQuestRows& rows, const std::vector<int>& milestones) {
  Initialize(rows, milestones);
  OpenReachedMilestones();
}

void UserWeeklyQuestData::Initialize(const WeeklyQuestRows& rows, const std::vector<int>& milestones) {
  lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
  Build(weeklyQuestDataList, rows, milestones);
}

bool UserWeeklyQuestData::HasResetThisWeek() const {
  return TimeManagerUTC::IsInCurrentUtcWeek(lastWeeklyResetDayIndex);
}

}  // namespace emberwall
