// The daily-login calendars (7, 3 and 28 days): the UTC days on which a calendar day was claimed, and those
// on which its doubled reward was taken. A calendar day is claimable once per UTC day, one after another:
// a missed real day skips no calendar day. Both lists stay ascending, so lookups search by halving.
#pragma once

#include <vector>

#include "engine/core/type_info.h"
#include "foundation/date_time.h"

namespace emberwall {

class DailyLoginCalendar {
 public:
  void Initialize() {}
  int GetTotalClaimedDays() const { return static_cast<int>(claimedDays.size()); }
  bool HasClaimedDay(const DateTime& date_utc) const;
  bool HasClaimedToday() const;
  bool CanClaimDay(const DateTime& date_utc) const;
  bool CanClaimToday() const;
  // The calendar day to show: the days claimed, plus one while today is still open.
  int GetToday() const { return GetTotalClaimedDays() + (HasClaimedToday() ? 0 : 1); }
  bool IsClaimed(int day) const { return GetTotalClaimedDays() >= day; }
  bool IsClaimable(int day) const { return CanClaimToday() && day == GetTotalClaimedDays() + 1; }
  bool MarkDayClaimed(const DateTime& now_utc);
  bool HasClaimedX2Day(const DateTime& date_utc) const;
  bool HasClaimedX2Today() const;
  // Kept in order even after the clock went back, or a lookup could miss the day and pay it twice.
  bool MarkX2DayClaimed(const DateTime& now_utc);

  std::vector<int> claimedDays;
  std::vector<int> claimedX2Days;

  DESCRIBE(DailyLoginCalendar, void, claimedDays, claimedX2Days)
};

class UserDailyLogin3Data : public DailyLoginCalendar {
  DESCRIBE(UserDailyLogin3Data, DailyLoginCalendar)
};

class UserDailyLogin28Data : public DailyLoginCalendar {
  DESCRIBE(UserDailyLogin28Data, DailyLoginCalendar)
};

// The live seven-day calendar, with its streak-progress rewards.
class UserDailyLogin7Data : public DailyLoginCalendar {
 public:
  bool HasClaimedProgressDay(int day) const;
  bool MarkDayProgressClaimed(int day);

  std::vector<int> claimedRelativeDaysProgress;

  DESCRIBE(UserDailyLogin7Data, DailyLoginCalendar, claimedRelativeDaysProgress)
};

}  // namespace emberwall
