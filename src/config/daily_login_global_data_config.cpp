/*
 * Maps a login day, counted from 1, to its calendar page, its reward row and its milestones. The
 * reward row comes from choosing the first or the looping page and then wrapping the day by the
 * first page's length. Milestones have a paging of their own, built from `step` and the caller's
 * `numberOfPage`. The content rule at the end holds the table to the lengths and the step this
 * arithmetic relies on.
 */
#include "config/daily_login_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/login_reward_global_data_config.h"
#include "config/table_checks.h"

namespace emberwall {

void CheckLoginDays(ember::ContentReport& report, const std::string& file, std::string_view list,
                    const std::vector<DailyLoginDataConfig>& days);

EMBER_TABLE(DailyLoginConfig, DailyLoginGlobalDataConfig, "DailyLoginGlobalDataConfig", AtStart, 9)

int DailyLoginGlobalDataConfig::GetPageByDay(int day) const {
  return LoginPageByDay(day, TotalReward(), static_cast<int>(loopRewards.size()), loop);
}

std::optional<int> DailyLoginGlobalDataConfig::GetIndexByDay(int day) const {
  return LoginIndexByDay(day, TotalReward(), loop);
}

// With seven days and `loop` set, day 7 is on the first page and day 8 on `loopRewards`. Without
// `loop` a later day still gets the first page; IsExpired is what tells that the calendar is over.
const std::vector<DailyLoginDataConfig>* DailyLoginGlobalDataConfig::GetDailyLoginDataConfigs(int day) const {
  if (day < 1) return nullptr;
  if (day > TotalReward() && loop) return &loopRewards;
  return &dailyLoginDataConfigs;
}

const DailyLoginDataConfig* DailyLoginGlobalDataConfig::GetDailyLoginDataConfig(int day) const {
  const std::vector<DailyLoginDataConfig>* page = GetDailyLoginDataConfigs(day);
  int days = TotalReward();
  // An empty first page has to be caught before the remainder below, which would divide by 0. The
  // null page stands for a day before 1, so `day - 1` is never negative there.
  if (!page || days < 1) return nullptr;
  // With seven days, day 7 gives index 6, day 8 index 0 and day 10 index 2.
  std::size_t index = static_cast<std::size_t>((day - 1) % days);
  // The index comes from the first page's length, so a shorter `loopRewards` has no row for its
  // last days and gives null.
  return index < page->size() ? &(*page)[index] : nullptr;
}

namespace {

// ((day - 1) div step) div numberOfPage, a division by 0 counting as 0.
int MilestonePage(int day, int step, int numberOfPage) {
  // Day 0 is answered first, because (0 - 1) / step would be -1 at a step of 1.
  if (day == 0) return 0;
  int steps = step == 0 ? 0 : (day - 1) / step;
  return numberOfPage == 0 ? 0 : steps / numberOfPage;
}

}  // namespace

// Pages count from 1 here: with a step of 2 and 3 milestones a page, day 7 is 6 / 2 = 3 steps in,
// 3 / 3 = 1 page on, so page 2.
int DailyLoginGlobalDataConfig::GetPageProgressByDay(int day, int numberOfPage) const {
  if (day == 0) return 1;
  return MilestonePage(day, step, numberOfPage) + 1;
}

std::vector<const DailyLoginProgressStepDataConfig*>
DailyLoginGlobalDataConfig::GetDailyLoginProgressStepDataConfig(int day, int numberOfPage) const {
  std::vector<const DailyLoginProgressStepDataConfig*> rows;
  std::size_t count = dailyLoginProgressStepDataConfigs.size();
  // `count` is the divisor of the remainder below, so it must not be 0.
  if (count == 0 || numberOfPage < 1) return rows;
  long long first = static_cast<long long>(numberOfPage) * MilestonePage(day, step, numberOfPage);
  for (int i = 0; i < numberOfPage; ++i) {
    // Rows wrap around: with 5 rows and 3 a page, the second page starts at 3 and holds rows 3, 4
    // and 0. More places than rows repeats a row within the page.
    rows.push_back(&dailyLoginProgressStepDataConfigs[static_cast<std::size_t>((first + i) % count)]);
  }
  return rows;
}

// Pages of one length, a positive step and at least one milestone: the page arithmetic assumes them.
TABLE_RULE(SevenDayCalendar) {
  const auto* calendar = tables.Get<DailyLoginGlobalDataConfig>("DailyLoginGlobalDataConfig");
  if (!calendar) return;
  const std::string file = "DailyLoginGlobalDataConfig.json";
  CheckLoginDays(report, file, "dailyLoginDataConfigs", calendar->dailyLoginDataConfigs);
  if (calendar->loop) CheckLoginDays(report, file, "loopRewards", calendar->loopRewards);
  if (calendar->loopRewards.size() != calendar->dailyLoginDataConfigs.size()) {
    report.Problem(file, "loopRewards",
                   "expected as many days as dailyLoginDataConfigs (" +
                       std::to_string(calendar->dailyLoginDataConfigs.size()) + ")");
  }
  if (calendar->step < 1) report.Problem(file, "step", "expected 1 or more login days per milestone");
  if (calendar->dailyLoginProgressStepDataConfigs.empty()) {
    report.Problem(file, "dailyLoginProgressStepDataConfigs", "expected at least one milestone");
  }
  for (std::size_t i = 0; i < calendar->dailyLoginProgressStepDataConfigs.size(); ++i) {
    if (!calendar->dailyLoginProgressStepDataConfigs[i].reward) {
      report.Problem(file, Place("dailyLoginProgressStepDataConfigs", i, "reward"), "expected a reward");
    }
  }
}

}  // namespace emberwall
