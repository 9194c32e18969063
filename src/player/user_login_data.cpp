/*
 * Stores login days as UTC day indexes, appending a day only when it is later than the last one
 * stored.
 */
#include "player/user_login_data.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"

namespace emberwall {

bool UserLoginData::RegisterLoginTodayUtc(const DateTime& now_utc) {
  int day = TimeManagerUTC::ToDayIndexUtc(now_utc);
  if (firstLoginDayIndex < 0) firstLoginDayIndex = day;
  if (!loginDayIndexList.empty() && loginDayIndexList.back() >= day) return false;
  loginDayIndexList.push_back(day);
  return true;
}

// Binary search needs the ascending order that RegisterLoginTodayUtc maintains.
bool UserLoginData::HasLoggedInUtc(const DateTime& date_utc) const {
  return std::binary_search(loginDayIndexList.begin(), loginDayIndexList.end(),
                            TimeManagerUTC::ToDayIndexUtc(date_utc));
}

}  // namespace emberwall
