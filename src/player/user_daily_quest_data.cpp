#include "player/user_daily_quest_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

void UserDailyQuestData::Initialize(const DailyQuestRows& rows, const std::vector<int>& milestones) {
  SetNewDailyQuest(rows, milestones);
}

void UserDailyQuestData::SetNewDailyQuest(const DailyQuestRows& rows, const std::vector<int>& milestones) {
  lastRefreshDate = TimeManagerUTC::ToDayIndexUtc();
  Build(dailyQuestDataList, rows, milestones);
}

bool UserDailyQuestData::IsRefreshedToday() const {
  return lastRefreshDate >= TimeManagerUTC::ToDayIndexUtc();
}

}  // namespace emberwall
