/*
 * Ties the weekly save section to the shared quest_board functions, which build and claim; only
 * the day stamp and the week test are handled here.
 */
#include "player/user_weekly_quest_data.h"

#include "foundation/time_manager_utc.h"
#include "player/quest_board_data.h"

namespace emberwall {

void UserWeeklyQuestData::SetNewWeeklyQuest(const WeeklyQuestRows& rows, const std::vector<int>& milestones) {
  Initialize(rows, milestones);
  // Must follow Initialize, which builds the milestones this evaluates.
  SetWeeklyQuestProgressReward();
}

void UserWeeklyQuestData::Initialize(const WeeklyQuestRows& rows, const std::vector<int>& milestones) {
  // This stamp is what makes HasResetThisWeek true until the next ISO week.
  lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
  quest_board::Build(*this, weeklyQuestDataList, rows, milestones);
}

bool UserWeeklyQuestData::HasResetThisWeek() const {
  return TimeManagerUTC::IsInCurrentUtcWeek(lastWeeklyResetDayIndex);
}

void UserWeeklyQuestData::TryClaimQuestReward(const std::shared_ptr<WeeklyQuest>& data, int points) {
  quest_board::ClaimQuest(*this, data, points);
}

void UserWeeklyQuestData::SetWeeklyQuestProgressReward() { quest_board::OpenReachedMilestones(*this); }

void UserWeeklyQuestData::TryClaimProgressReward(
    const std::shared_ptr<WeeklyQuestProgressStepData>& step_data) {
  // Only the step is passed on, so the claim cannot compare it with the board's points.
  quest_board::ClaimMilestone(step_data);
}

bool UserWeeklyQuestData::HasClaimableProgressReward() const {
  return quest_board::HasClaimableMilestone(*this);
}

}  // namespace emberwall
