/*
 * Turns moments into UTC day indexes and keeps them in two ascending lists, the order binary
 * search relies on. A plain claim is appended only when its day is later than the last one, so
 * that list stays sorted by itself; a doubled claim is inserted at its place. Both marking methods
 * test first and return false with nothing changed.
 */
#include "player/daily_login_calendar.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"
#include "player/save_time.h"

namespace emberwall {

bool DailyLoginCalendar::HasClaimedDay(const DateTime& date_utc) const {
  return std::binary_search(claimedDays.begin(), claimedDays.end(), TimeManagerUTC::ToDayIndexUtc(date_utc));
}

bool DailyLoginCalendar::HasClaimedToday() const { return HasClaimedDay(DateTime::UtcNow()); }

// Compares with the newest claim only: after day 20000, day 20001 is open while 20000 and 19999
// are not.
bool DailyLoginCalendar::CanClaimDay(const DateTime& date_utc) const {
  return claimedDays.empty() || claimedDays.back() < TimeManagerUTC::ToDayIndexUtc(date_utc);
}

bool DailyLoginCalendar::CanClaimToday() const { return CanClaimDay(DateTime::UtcNow()); }

bool DailyLoginCalendar::MarkDayClaimed(const DateTime& now_utc) {
  if (!CanClaimDay(now_utc)) return false;
  claimedDays.push_back(TimeManagerUTC::ToDayIndexUtc(now_utc));
  return true;
}

bool DailyLoginCalendar::HasClaimedX2Day(const DateTime& date_utc) const {
  return std::binary_search(claimedX2Days.begin(), claimedX2Days.end(),
                            TimeManagerUTC::ToDayIndexUtc(date_utc));
}

bool DailyLoginCalendar::HasClaimedX2Today() const { return HasClaimedX2Day(DateTime::UtcNow()); }

bool DailyLoginCalendar::MarkX2DayClaimed(const DateTime& now_utc) {
  int day = TimeManagerUTC::ToDayIndexUtc(now_utc);
  // The first day not below this one is where a duplicate would sit and also where insertion keeps
  // the order: 5 goes before 8 in {3, 8}.
  auto at = std::lower_bound(claimedX2Days.begin(), claimedX2Days.end(), day);
  if (at != claimedX2Days.end() && *at == day) return false;
  claimedX2Days.insert(at, day);
  return true;
}

// A linear search, since progress days are stored in the order claimed.
bool UserDailyLogin7Data::HasClaimedProgressDay(int day) const {
  return std::find(claimedRelativeDaysProgress.begin(), claimedRelativeDaysProgress.end(), day) !=
         claimedRelativeDaysProgress.end();
}

bool UserDailyLogin7Data::MarkDayProgressClaimed(int day) {
  if (HasClaimedProgressDay(day)) return false;
  claimedRelativeDaysProgress.push_back(day);
  return true;
}

}  // namespace emberwall
