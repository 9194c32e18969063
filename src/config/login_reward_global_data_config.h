// The three-day and twenty-eight-day login calendars: one class, two files. A looping calendar repeats its
// own days.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/daily_login_data_config.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

class LoginRewardGlobalDataConfig final : public GlobalDataConfig {
 public:
  bool loop = false;
  std::vector<DailyLoginDataConfig> dailyLoginDataConfigs;

  std::string_view SheetLoadName() const override { return "LoginRewardGlobalDataConfig"; }

  bool Loop() const { return loop; }
  int TotalReward() const { return static_cast<int>(dailyLoginDataConfigs.size()); }
  const std::vector<DailyLoginDataConfig>& DailyLoginDataConfigs() const { return dailyLoginDataConfigs; }
  int GetPageByDay(int day) const;
  std::optional<int> GetIndexByDay(int day) const;
  bool IsExpired(int day) const { return !loop && day > TotalReward(); }

  DESCRIBE(LoginRewardGlobalDataConfig, void, loop, dailyLoginDataConfigs)
};

// Shared by both calendars: the page of `day` with `first` days on the first page and `later` on each next.
int LoginPageByDay(int day, int first, int later, bool loop);
std::optional<int> LoginIndexByDay(int day, int days, bool loop);

}  // namespace emberwall
