// TimeManagerUTC is the clock of the meta game. Every daily, weekly and monthly rule (login days, quests,
// shops, mode tickets, raids, wheels, offers, passes) reads UTC time, day indexes and ISO weeks here, and
// timers that must fire at a UTC moment (energy and recon refills, offer and membership ends) are scheduled
// here. It raises new-day, new-week and new-month events when the calendar moves on while the game runs,
// and once at start-up when it moved on since the last login; all on a tick of 0.5 s of real time.
//
// Each event is raised only for a day, week or month later than the latest one seen since start-up, so a
// clock set back across midnight and forward again never wipes the day's quests or offers twice. A clock
// set back while the game runs is told on the tick that sees it, so that timers armed for the old time can
// be armed again from the new one.
// Schedules live in memory only; their owners arm them again after start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/date_time.h"
#include "foundation/singleton.h"

namespace emberwall {

// Where the last-login time lives: the save's time section, reached through these once the save is set.
struct LastLoginStore {
  std::function<bool()> has_save;  // false until the save data is set
  std::function<std::optional<DateTime>()> get;
  std::function<void(DateTime)> set;
  std::function<void()> request_save;  // a debounced save
};

class TimeManagerUTC : public Singleton<TimeManagerUTC> {
 public:
  static constexpr double kTickSeconds = 0.5;  // of real time
  static const DateTime EPOCH_UTC;

  // ---- Clock and calendar: usable before Init ------------------------------------------------------------
  static DateTime UtcNow() { return DateTime::UtcNow(); }
  // A local time converted to UTC; one of unknown kind read as UTC without shifting.
  static DateTime NormalizeToUtc(DateTime time);
  static DateTime NormalizeToUtcDate(DateTime time) { return NormalizeToUtc(time).Date(); }
  // Whole UTC days from 1970-01-01, counted down to the day a moment falls in (1969-12-31 is -1).
  static int ToDayIndexUtc(DateTime time);
  static int ToDayIndexUtc() { return ToDayIndexUtc(UtcNow()); }
  static DateTime FromDayIndexUtc(int index) { return EPOCH_UTC.AddDays(index); }
  // Monday 00:00 of the date's week; the kind is kept, not normalised.
  static DateTime GetIso8601WeekStart(DateTime date);
  static DateTime GetWeekStart(DateTime date) { return GetIso8601WeekStart(date); }
  // Whether two day indexes fall in the same Monday-to-Sunday week; the week of a year's edge is one week.
  static bool IsSameUtcIsoWeek(int day_a, int day_b);
  static bool IsSameUtcIsoWeek(DateTime a, DateTime b) {
    return IsSameUtcIsoWeek(ToDayIndexUtc(a), ToDayIndexUtc(b));
  }
  static bool IsInCurrentUtcWeek(DateTime time) { return IsSameUtcIsoWeek(time, UtcNow()); }
  static bool IsInCurrentUtcWeek(int day_index) { return IsSameUtcIsoWeek(day_index, ToDayIndexUtc()); }
  static TimeSpan TimeUntilUtc(DateTime due) { return NormalizeToUtc(due) - UtcNow(); }
  static TimeSpan TimeFromUtc(DateTime from) { return UtcNow() - NormalizeToUtc(from); }
  static bool IsExpiredUtc(DateTime due) { return UtcNow() >= NormalizeToUtc(due); }
  static bool IsExpiredUtc(std::int64_t ticks) { return UtcNow().ticks >= ticks; }
  static TimeSpan UntilNextDay();
  static TimeSpan UntilNextWeek();

  // ---- Calendar events: a subscriber that throws is reported and the others still run ---------------------
  template <typename F>
  void OnNewUtcDay(ember::Lifetime owner, F&& handler) {
    AddGuarded(new_day_, std::move(owner), std::forward<F>(handler));
  }
  template <typename F>
  void OnNewUtcWeek(ember::Lifetime owner, F&& handler) {
    AddGuarded(new_week_, std::move(owner), std::forward<F>(handler));
  }
  template <typename F>
  void OnNewUtcMonth(ember::Lifetime owner, F&& handler) {
    AddGuarded(new_month_, std::move(owner), std::forward<F>(handler));
  }
  // With the new time, once for each tick that finds the clock earlier than the tick before.
  template <typename F>
  void OnClockSetBack(ember::Lifetime owner, F&& handler) {
    AddGuarded(set_back_, std::move(owner), std::forward<F>(handler));
  }

  // ---- Schedules
  // ------------------------------------------------------------------------------------------- The callback
  // runs once, on the first tick at or after `due_utc` (also when that has passed), unless its owner is gone
  // by then. Returns the schedule's id (32 hexadecimal digits): unique, also against the ids an earlier run
  // stored (one started later on the clock, or earlier in this process at the same moment), and drawn from no
  // random generator, so arming a timer leaves the game's draws where they were.
  // Throws std::invalid_argument for an empty callback.
  std::string ScheduleAtUtc(DateTime due_utc, std::function<void()> callback,
                            bool run_if_past_immediately = true,
                            std::optional<ember::Lifetime> owner = std::nullopt);
  bool Cancel(const std::string& schedule_id);
  // Items whose owner is the object; 0 for none.
  int CancelByOwner(const void* owner_key);
  std::size_t ScheduleCount() const { return schedules_.size(); }

  // ---- Lifecycle
  // --------------------------------------------------------------------------------------------
  void SetLastLoginStore(LastLoginStore store) { store_ = std::move(store); }
  void Init() override;
  void SaveLastLogin();
  // One tick now: what the 0.5 s loop runs.
  void Tick();

 protected:
  void Update() override;

 private:
  struct ScheduledItem {
    std::string Id;
    DateTime DueUtc;
    std::function<void()> Callback;
    // Kept with the item; a past item runs on the next tick either way.
    bool RunIfPastImmediately = true;
    std::optional<ember::Lifetime> Owner;
  };

  template <typename F>
  static void AddGuarded(ember::Event<DateTime>& event, ember::Lifetime owner, F&& handler) {
    event.Add(std::move(owner), [handler = std::forward<F>(handler)](DateTime at) {
      ember::Guarded("TimeManagerUTC event", [&] { handler(at); });
    });
  }
  void StartTimeJump();
  void RaiseDay(DateTime date);
  void RaiseWeek(DateTime week_start);
  void RaiseMonth(DateTime first_day);
  void RunDueSchedules(DateTime now);
  std::string NewScheduleId();

  ember::Event<DateTime> new_day_;
  ember::Event<DateTime> new_week_;
  ember::Event<DateTime> new_month_;
  ember::Event<DateTime> set_back_;
  std::vector<ScheduledItem> schedules_;
  // A schedule's id is the moment of this clock's first schedule (later than any stamp of an earlier clock of
  // this process) and a count of the schedules since.
  std::uint64_t schedule_stamp_ = 0;
  std::uint64_t schedules_made_ = 0;
  LastLoginStore store_;
  DateTime last_utc_date_;
  int last_month_ = 0;
  int last_year_ = 0;
  DateTime last_week_start_;
  // The latest of each seen since start-up; events only go forward from these.
  DateTime latest_day_;
  DateTime latest_week_start_;
  int latest_month_index_ = 0;  // year x 12 + month - 1
  DateTime last_tick_;          // the time the last tick saw
  double since_tick_ = 0;
  bool running_ = false;

  DESCRIBE(TimeManagerUTC, ember::Component)
};

}  // namespace emberwall
