/*
 * Maps a login day, counted from 1, to a page number and to a reward position counted from 0, and
 * checks the rows of the two calendars. The lookups go by position and never read a row's own day,
 * so the rule requires row i to hold day i + 1.
 */
#include "config/login_reward_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(DailyLogin3Config, LoginRewardGlobalDataConfig, "Login3DayGlobalDataConfig", AtStart, 35)
EMBER_TABLE(DailyLogin28Config, LoginRewardGlobalDataConfig, "Login28DayGlobalDataConfig", AtStart, 36)

int LoginPageByDay(int day, int first, int later, bool loop) {
  if (day < 1) return 0;
  // The test on later also keeps the division below from dividing by zero, so an empty looping
  // calendar gives page 1.
  if (day <= first || !loop || later < 1) return 1;
  // With first 3 and later 5, days 4 to 8 give page 2 and day 9 gives (9 - 3 - 1) / 5 + 2 = 3.
  return (day - first - 1) / later + 2;
}

std::optional<int> LoginIndexByDay(int day, int days, bool loop) {
  if (day < 1 || days < 1) return std::nullopt;
  // With 28 days, day 28 gives 27 and day 29 wraps to 0.
  if (loop) return (day - 1) % days;
  if (day <= days) return day - 1;
  return std::nullopt;
}

int LoginRewardGlobalDataConfig::GetPageByDay(int day) const {
  return LoginPageByDay(day, TotalReward(), TotalReward(), loop);
}

std::optional<int> LoginRewardGlobalDataConfig::GetIndexByDay(int day) const {
  return LoginIndexByDay(day, TotalReward(), loop);
}

namespace {

void CheckDays(ember::ContentReport& report, const std::string& file, std::string_view list,
               const std::vector<DailyLoginDataConfig>& days) {
  if (days.empty()) report.Problem(file, list, "expected at least one day");
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (days[i].day != static_cast<int>(i) + 1) {
      report.Problem(file, Place(list, i, "day"), "expected day " + std::to_string(i + 1));
    }
    if (days[i].rewards.empty()) report.Problem(file, Place(list, i, "rewards"), "expected a reward");
    for (std::size_t r = 0; r < days[i].rewards.size(); ++r) {
      // An entry can be null even when the list is not empty.
      if (!days[i].rewards[r])
        report.Problem(file, Place(list, i) + "." + Place("rewards", r), "expected a reward");
    }
  }
}

}  // namespace

TABLE_RULE(LoginCalendarDays) {
  for (std::string_view asset : {"Login3DayGlobalDataConfig", "Login28DayGlobalDataConfig"}) {
    const auto* calendar = tables.Get<LoginRewardGlobalDataConfig>(asset);
    if (calendar)
      CheckDays(report, std::string(asset) + ".json", "dailyLoginDataConfigs",
                calendar->dailyLoginDataConfigs);
  }
}

// Shared with the seven-day calendar's rule.
void CheckLoginDays(ember::ContentReport& report, const std::string& file, std::string_view list,
                    const std::vector<DailyLoginDataConfig>& days) {
  CheckDays(report, file, list, days);
}

}  // namespace emberwall
