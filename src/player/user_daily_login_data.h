// The older daily-login record, still stored and set up for a new player: today's login reward state, the
// streak day, when the player was last online and from when the next login day counts (UTC, round-trip
// text), the number of rewards claimed, and one milestone per row of the daily-login table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/reward_status.h"

namespace emberwall {

class DailyLoginProgressStepData {
 public:
  DailyLoginProgressStepData() = default;
  explicit DailyLoginProgressStepData(int required_day) : requiredDay(required_day) {}

  bool IsRewardStatus(ERewardStatus status) const { return rewardStatus == status; }
  ERewardStatus GetStatus() const { return rewardStatus; }
  void SetRewardStatus(ERewardStatus status) { rewardStatus = status; }

  int requiredDay = 0;
  ERewardStatus rewardStatus = ERewardStatus::NotClaimable;

  DESCRIBE(DailyLoginProgressStepData, void, requiredDay, rewardStatus)
};

class UserDailyLoginData {
 public:
  // `required_days` are the daily-login table's rows; `refresh_hours` the general table's hours until the
  // next login day counts.
  void Initialize(const std::vector<int>& required_days, double refresh_hours);
  bool Normalize();

  ERewardStatus GetDailyLoginStatus() const { return status; }
  const std::string& GetLastOnlineTime() const { return strLastOnlineTime; }
  const std::string& GetNextLoginTime() const { return strNextLoginTime; }
  int GetDay() const { return day; }
  bool IsTheSameDay(int d) const { return d == day; }
  bool IsPreviousDay(int d) const { return d < day; }
  void SetDailyLoginProgress(const std::vector<int>& required_days);
  void TryClaimDailyLoginReward();
  void SetDay(int new_day);
  bool HasUnlockedProgress(int required_day) const;
  // True when no next login time is stored, or when it has passed; a time that does not read as one counts
  // as passed, so a damaged text cannot hold the streak back for ever.
  bool IsNewDay() const;
  void SetLastOnlineTime();
  void SetNextLoginTime(double refresh_hours);
  void SetDailyLoginProgressReward();

  ERewardStatus status = ERewardStatus::None;
  std::string strLastOnlineTime;
  std::string strNextLoginTime;
  int day = 0;
  ember::Property<int> dailyLoginClaimed{0};
  std::vector<std::shared_ptr<DailyLoginProgressStepData>> dailyLoginProgressStepDataList;

  DESCRIBE(UserDailyLoginData, void, status, strLastOnlineTime, strNextLoginTime, day, dailyLoginClaimed,
           dailyLoginProgressStepDataList)
};

}  // namespace emberwall
