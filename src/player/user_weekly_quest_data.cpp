#include "player/user_weekly_quest_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

void UserWeeklyQuestData::SetNewWeeklyQuest(const WeeklyQuestRows& rows, const std::vector<int>& milestones) {
  Initialize(rows, milestones);
  SetWeeklyQuestProgressReward();
}

void UserWeeklyQuestData::Initialize(const WeeklyQuestRows& rows, const std::vector<int>& milestones) {
  lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
  point.Set(0);
  weeklyQuestDataList.clear();
  for (const auto& [row_id, target] : rows) {
    auto quest = std::make_shared<WeeklyQuest>();
    quest->Init(row_id, target);
    weeklyQuestDataList.push_back(std::move(quest));
  }
  progressSteps.clear();
  for (int milestone : milestones) {
    auto step = std::make_shared<WeeklyQuestProgressStepData>();
    step->requiredPoint = milestone;
    progressSteps.push_back(std::move(step));
  }
}

bool UserWeeklyQuestData::HasResetThisWeek() const {
  return TimeManagerUTC::IsInCurrentUtcWeek(lastWeeklyResetDayIndex);
}

void UserWeeklyQuestData::TryClaimQuestReward(const std::shared_ptr<WeeklyQuest>& data, int points) {
  if (!data || data->IsStatus(EQuestStatus::Claimed)) return;
  data->SetStatus(EQuestStatus::Claimed);
  point.Set(point.Value() + points);
  SetWeeklyQuestProgressReward();
}

void UserWeeklyQuestData::SetWeeklyQuestProgressReward() {
  for (const auto& step : progressSteps) {
    if (step && !step->IsRewardStatus(ERewardStatus::Claimed) && step->requiredPoint <= point.Value()) {
      step->SetRewardStatus(ERewardStatus::Claimable);
    }
  }
}

void UserWeeklyQuestData::TryClaimProgressReward(
    const std::shared_ptr<WeeklyQuestProgressStepData>& step_data) {
  if (step_data && step_data->IsRewardStatus(ERewardStatus::Claimable)) {
    step_data->SetRewardStatus(ERewardStatus::Claimed);
  }
}

bool UserWeeklyQuestData::HasClaimableProgressReward() const {
  for (const auto& step : progressSteps) {
    if (step && step->IsRewardStatus(ERewardStatus::Claimable)) return true;
  }
  return false;
}

}  // namespace emberwall
