/*
 * Stamps the board with the current UTC day index and passes the work on quests, points and
 * milestones to the quest_board functions, most of which receive this object as the board.
 */
#include "player/user_daily_quest_data.h"

#include "foundation/time_manager_utc.h"
#include "player/quest_board_data.h"

namespace emberwall {

void UserDailyQuestData::Initialize(const DailyQuestRows& rows, const std::vector<int>& milestones) {
  SetNewDailyQuest(rows, milestones);
}

void UserDailyQuestData::SetNewDailyQuest(const DailyQuestRows& rows, const std::vector<int>& milestones) {
  // IsRefreshedToday compares this stamp with the current day index, so a rebuild without it would
  // leave the new board counting as out of date.
  lastRefreshDate = TimeManagerUTC::ToDayIndexUtc();
  quest_board::Build(*this, dailyQuestDataList, rows, milestones);
}

bool UserDailyQuestData::IsRefreshedToday() const {
  return lastRefreshDate >= TimeManagerUTC::ToDayIndexUtc();
}

void UserDailyQuestData::TryClaimQuestReward(const std::shared_ptr<DailyQuest>& data, int points) {
  quest_board::ClaimQuest(*this, data, points);
}

void UserDailyQuestData::SetDailyQuestProgressReward() { quest_board::OpenReachedMilestones(*this); }

void UserDailyQuestData::TryClaimProgressReward(
    const std::shared_ptr<DailyQuestProgressStepData>& step_data) {
  quest_board::ClaimMilestone(step_data);
}

bool UserDailyQuestData::HasClaimableProgressReward() const {
  return quest_board::HasClaimableMilestone(*this);
}

}  // namespace emberwall
