/*
 * Counts recruits and artifact chest openings per UTC day and answers sums over recent days or the
 * current week. Each add goes to today's record and to the running total, so the total outlives
 * the day records that are dropped. The sums read only the day records and create or drop none.
 */
#include "player/user_activity_data.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"

namespace emberwall {
namespace {

// The pick callback chooses the counter, so one loop serves both counts. There is no upper bound
// on the day.
template <typename Pick>
int SumSince(const std::vector<std::shared_ptr<UserDailyActivityData>>& days, int first_day, Pick pick) {
  int sum = 0;
  for (const auto& record : days) {
    if (record && record->dayIndex >= first_day) sum += pick(record->activity);
  }
  return sum;
}

template <typename Pick>
int SumThisWeek(const std::vector<std::shared_ptr<UserDailyActivityData>>& days, Pick pick) {
  int today = TimeManagerUTC::ToDayIndexUtc();
  int sum = 0;
  for (const auto& record : days) {
    // This is a calendar week, Monday to Sunday, not the last seven days: on a Monday, the day
    // before is already left out.
    if (record && TimeManagerUTC::IsSameUtcIsoWeek(record->dayIndex, today)) sum += pick(record->activity);
  }
  return sum;
}

}  // namespace

std::shared_ptr<UserDailyActivityData> UserActivityData::EnsureCurrentDay() {
  int today = TimeManagerUTC::ToDayIndexUtc();
  auto record = GetOrCreateDailyActivity(today);
  // With today at 100 the oldest day kept is 41, and 41 to 100 is 60 days. Today's record always
  // passes this test, so the one fetched above stays in the list.
  int oldest = today - (MAX_HISTORY_DAYS - 1);
  std::erase_if(dailyActivities, [&](const auto& day) { return !day || day->dayIndex < oldest; });
  return record;
}

std::shared_ptr<UserDailyActivityData> UserActivityData::GetOrCreateDailyActivity(int day_index) {
  for (const auto& record : dailyActivities) {
    if (record && record->dayIndex == day_index) return record;
  }
  auto made = std::make_shared<UserDailyActivityData>();
  made->dayIndex = day_index;
  dailyActivities.push_back(made);
  return made;
}

void UserActivityData::AddRecruitCount(int amount) {
  // Returning here also avoids creating a day record for an amount that counts nothing.
  if (amount < 1) return;
  EnsureCurrentDay()->activity.AddRecruitCount(amount);
  totalActivity.AddRecruitCount(amount);
}

void UserActivityData::AddArtifactGachaCount(int amount) {
  if (amount < 1) return;
  EnsureCurrentDay()->activity.AddArtifactGachaCount(amount);
  totalActivity.AddArtifactGachaCount(amount);
}

int UserActivityData::GetRecruitCountInLastDays(int days) const {
  if (days < 1) return 0;
  // The + 1 makes today one of the days: for 7 days with today at 100, the sum starts at day 94.
  return SumSince(dailyActivities, TimeManagerUTC::ToDayIndexUtc() - days + 1,
                  [](const auto& c) { return c.recruitCount; });
}

int UserActivityData::GetArtifactGachaCountInLastDays(int days) const {
  if (days < 1) return 0;
  return SumSince(dailyActivities, TimeManagerUTC::ToDayIndexUtc() - days + 1,
                  [](const auto& c) { return c.artifactGachaCount; });
}

int UserActivityData::GetRecruitCountInCurrentUtcWeek() const {
  return SumThisWeek(dailyActivities, [](const auto& c) { return c.recruitCount; });
}

int UserActivityData::GetArtifactGachaCountInCurrentUtcWeek() const {
  return SumThisWeek(dailyActivities, [](const auto& c) { return c.artifactGachaCount; });
}

}  // namespace emberwall
