#include "player/user_daily_login_data.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"

namespace emberwall {

void UserDailyLoginData::Initialize(const std::vector<int>& required_days, double refresh_hours) {
  status = ERewardStatus::Claimable;
  SetLastOnlineTime();
  SetNextLoginTime(refresh_hours);
  day = 1;
  dailyLoginClaimed.Set(0);
  SetDailyLoginProgress(required_days);
}

bool UserDailyLoginData::Normalize() {
  return std::erase_if(dailyLoginProgressStepDataList, [](const auto& step) { return !step; }) > 0;
}

void UserDailyLoginData::SetDailyLoginProgress(const std::vector<int>& required_days) {
  dailyLoginProgressStepDataList.clear();
  for (int required : required_days) {
    dailyLoginProgressStepDataList.push_back(std::make_shared<DailyLoginProgressStepData>(required));
  }
}

void UserDailyLoginData::TryClaimDailyLoginReward() {
  status = ERewardStatus::Claimed;
  dailyLoginClaimed.Set(dailyLoginClaimed.Value() + 1);
}

void UserDailyLoginData::SetDay(int new_day) {
  day = new_day;
  status = ERewardStatus::Claimable;
}

bool UserDailyLoginData::HasUnlockedProgress(int required_day) const {
  return std::any_of(dailyLoginProgressStepDataList.begin(), dailyLoginProgressStepDataList.end(),
                     [&](const auto& step) { return step && step->requiredDay == required_day; });
}

bool UserDailyLoginData::IsNewDay() const {
  if (strNextLoginTime.empty()) return true;
  std::optional<DateTime> next = DateTime::Parse(strNextLoginTime);
  return !next || TimeManagerUTC::UtcNow() > TimeManagerUTC::NormalizeToUtc(*next);
}

void UserDailyLoginData::SetLastOnlineTime() { strLastOnlineTime = TimeManagerUTC::UtcNow().ToRoundTrip(); }

void UserDailyLoginData::SetNextLoginTime(double refresh_hours) {
  strNextLoginTime =
      TimeManagerUTC::UtcNow().Add(TimeSpan::FromSeconds(refresh_hours * 3600.0)).ToRoundTrip();
}

void UserDailyLoginData::SetDailyLoginProgressReward() {
  for (const auto& step : dailyLoginProgressStepDataList) {
    if (step && day >= step->requiredDay && step->IsRewardStatus(ERewardStatus::NotClaimable)) {
      step->SetRewardStatus(ERewardStatus::Claimable);
    }
  }
}

}  // namespace emberwall
