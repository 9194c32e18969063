// The login passes: each pays a reward per day (or week, or once), looked up by its id from the package
// entries that sell it. A looping pass repeats its rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

EMBER_ENUM(LoginPassClaimType, Daily = 0, Weekly = 1, OneTime = 2)
EMBER_ENUM(LoginPassClaimMode, ClaimPrevious = 0, CurrentOnly = 1)

struct LoginPassDailyReward {
  int period = 1;  // the day or period it pays for
  GameResourceList rewards;

  int Period() const { return period; }

  DESCRIBE(LoginPassDailyReward, void, period, rewards)
};

struct LoginPassData {
  LoginPassData() = default;
  explicit LoginPassData(std::string pass_id, LoginPassClaimType claim_type = LoginPassClaimType::Daily,
                         LoginPassClaimMode claim_mode = LoginPassClaimMode::ClaimPrevious, bool loop = false)
      : id(std::move(pass_id)), claimType(claim_type), claimMode(claim_mode), isLoopReward(loop) {}

  std::string id;
  LoginPassClaimType claimType = LoginPassClaimType::Daily;
  LoginPassClaimMode claimMode = LoginPassClaimMode::ClaimPrevious;
  bool isLoopReward = false;
  std::vector<LoginPassDailyReward> dailyRewards;

  const std::string& ID() const { return id; }
  int DurationDays() const { return static_cast<int>(dailyRewards.size()); }
  // The row of the period, else (looping) the row at (period - 1) mod count, else the row at period - 1.
  const LoginPassDailyReward* GetRewardByPeriod(int period) const;
  const LoginPassDailyReward* GetRewardByDay(int day) const { return GetRewardByPeriod(day); }
  void AddDailyReward(LoginPassDailyReward reward) { dailyRewards.push_back(std::move(reward)); }

  DESCRIBE(LoginPassData, void, id, claimType, claimMode, isLoopReward, dailyRewards)
};

class PackageRewardDatasConfig final : public GlobalDataConfig {
 public:
  std::vector<LoginPassData> loginPassDatas;

  std::string_view SheetLoadName() const override { return "PackageRewardDatasConfig"; }

  const std::vector<LoginPassData>& LoginPassDatas() const { return loginPassDatas; }
  // Both ids trimmed of surrounding blanks; an empty id matches nothing.
  const LoginPassData* GetDataById(std::string_view id) const;

  DESCRIBE(PackageRewardDatasConfig, void, loginPassDatas)
};

}  // namespace emberwall
