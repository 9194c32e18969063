#include "player/user_daily_quest_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

void UserDailyQuestData::Initialize(const DailyQuestRows& rows, const std::vector<int>& milestones) {
  SetNewDailyQuest(rows, milestones);
}

void UserDailyQuestData::SetNewDailyQuest(const DailyQuestRows& rows, const std::vector<int>& milestones) {
  lastRefreshDate = TimeManagerUTC::ToDayIndexUtc();
  point.Set(0);
  dailyQuestDataList.clear();
  for (const auto& [row_id, target] : rows) {
    auto quest = std::make_shared<DailyQuest>();
    quest->Init(row_id, target);
    dailyQuestDataList.push_back(std::move(quest));
  }
  progressSteps.clear();
  for (int milestone : milestones) {
    auto step = std::make_shared<DailyQuestProgressStepData>();
    step->requiredPoint = milestone;
    progressSteps.push_back(std::move(step));
  }
}

bool UserDailyQuestData::IsRefreshedToday() const {
  return lastRefreshDate >= TimeManagerUTC::ToDayIndexUtc();
}

void UserDailyQuestData::TryClaimQuestReward(const std::shared_ptr<DailyQuest>& data, int points) {
  if (!data || data->IsStatus(EQuestStatus::Claimed)) return;
  data->SetStatus(EQuestStatus::Claimed);
  point.Set(point.Value() + points);
  SetDailyQuestProgressReward();
}

void UserDailyQuestData::SetDailyQuestProgressReward() {
  for (const auto& step : progressSteps) {
    if (step && !step->IsRewardStatus(ERewardStatus::Claimed) && step->requiredPoint <= point.Value()) {
      step->SetRewardStatus(ERewardStatus::Claimable);
    }
  }
}

void UserDailyQuestData::TryClaimProgressReward(
    const std::shared_ptr<DailyQuestProgressStepData>& step_data) {
  if (step_data && step_data->IsRewardStatus(ERewardStatus::Claimable)) {
    step_data->SetRewardStatus(ERewardStatus::Claimed);
  }
}

bool UserDailyQuestData::HasClaimableProgressReward() const {
  for (const auto& step : progressSteps) {
    if (step && step->IsRewardStatus(ERewardStatus::Claimable)) return true;
  }
  return false;
}

}  // namespace emberwall
