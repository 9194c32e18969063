#include "foundation/time_manager_utc.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/error.h"
#include "foundation/time_helper.h"

namespace emberwall {
namespace {

int MonthIndex(DateTime time) { return time.Year() * 12 + time.Month() - 1; }

DateTime FirstOfMonth(DateTime time) {
  return DateTime::FromParts(time.Year(), time.Month(), 1, 0, 0, 0, DateTimeKind::Utc);
}

}  // namespace

const DateTime TimeManagerUTC::EPOCH_UTC{DateTime::kUnixEpochTicks, DateTimeKind::Utc};

DateTime TimeManagerUTC::NormalizeToUtc(DateTime time) {
  if (time.kind == DateTimeKind::Local) return time.ToUniversalTime();
  return {time.ticks, DateTimeKind::Utc};
}

int TimeManagerUTC::ToDayIndexUtc(DateTime time) {
  const std::int64_t since = NormalizeToUtc(time).ticks - DateTime::kUnixEpochTicks;
  std::int64_t days = since / TimeSpan::kTicksPerDay;
  if (since % TimeSpan::kTicksPerDay < 0) --days;  // a moment before 1970 belongs to the day it falls in
  return static_cast<int>(days);
}

DateTime TimeManagerUTC::GetIso8601WeekStart(DateTime date) {
  DateTime day = date.Date();
  return day.AddDays(-((day.DayOfWeek() + 6) % 7));
}

bool TimeManagerUTC::IsSameUtcIsoWeek(int day_a, int day_b) {
  // 1970-01-01 was a Thursday: shifting by 3 puts Mondays on multiples of 7; the division rounds down.
  const auto week = [](int day) {
    const std::int64_t shifted = static_cast<std::int64_t>(day) + 3;
    return shifted / 7 - (shifted % 7 < 0 ? 1 : 0);
  };
  return week(day_a) == week(day_b);
}

TimeSpan TimeManagerUTC::UntilNextDay() {
  DateTime now = UtcNow();
  TimeSpan left = now.Date().AddDays(1) - now;
  return left.ticks < 0 ? TimeSpan{} : left;
}

TimeSpan TimeManagerUTC::UntilNextWeek() {
  DateTime now = UtcNow();
  TimeSpan left = GetIso8601WeekStart(now).AddDays(7) - now;
  return left.ticks < 0 ? TimeSpan{} : left;
}

std::string TimeManagerUTC::ScheduleAtUtc(DateTime due_utc, std::function<void()> callback,
                                          bool run_if_past_immediately,
                                          std::optional<ember::Lifetime> owner) {
  if (!callback) throw std::invalid_argument("callback: a schedule needs something to run");
  ScheduledItem item{NewScheduleId(), NormalizeToUtc(due_utc), std::move(callback), run_if_past_immediately,
                     std::move(owner)};
  std::string id = item.Id;
  // Stable: items due at the same moment run in the order they were scheduled.
  auto at = std::upper_bound(schedules_.begin(), schedules_.end(), item.DueUtc,
                             [](DateTime due, const ScheduledItem& other) { return due < other.DueUtc; });
  schedules_.insert(at, std::move(item));
  return id;
}

namespace {
// The latest stamp any clock of this process has taken. A clock started again in the same process (the
// game restarted on its save) may read the very moment the one before it did, and its ids must still differ
// from those the first one handed out, which the save may hold and its owners cancel after the restart.
std::uint64_t latest_schedule_stamp = 0;
}  // namespace

std::string TimeManagerUTC::NewScheduleId() {
  if (schedules_made_ == 0) {
    schedule_stamp_ = std::max(static_cast<std::uint64_t>(UtcNow().ticks), latest_schedule_stamp + 1);
    latest_schedule_stamp = schedule_stamp_;
  }
  ++schedules_made_;
  char id[33];
  std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(schedule_stamp_),
                static_cast<unsigned long long>(schedules_made_));
  return id;
}

bool TimeManagerUTC::Cancel(const std::string& schedule_id) {
  auto found = std::find_if(schedules_.begin(), schedules_.end(),
                            [&](const ScheduledItem& item) { return item.Id == schedule_id; });
  if (found == schedules_.end()) return false;
  schedules_.erase(found);
  return true;
}

int TimeManagerUTC::CancelByOwner(const void* owner_key) {
  if (!owner_key) return 0;
  auto removed = std::erase_if(schedules_, [&](const ScheduledItem& item) {
    return item.Owner && item.Owner->Alive() && item.Owner->Key() == owner_key;
  });
  return static_cast<int>(removed);
}

void TimeManagerUTC::Init() {
  DateTime now = UtcNow();
  last_utc_date_ = now.Date();
  last_month_ = now.Month();
  last_year_ = now.Year();
  last_week_start_ = GetIso8601WeekStart(now);
  latest_day_ = last_utc_date_;
  latest_week_start_ = last_week_start_;
  latest_month_index_ = MonthIndex(now);
  last_tick_ = now;
  StartTimeJump();
  running_ = true;
  since_tick_ = 0;
  Tick();
}

void TimeManagerUTC::StartTimeJump() {
  if (!store_.has_save || !store_.has_save()) return;
  std::optional<DateTime> last = store_.get ? store_.get() : std::nullopt;
  DateTime now = UtcNow();
  if (!last) {
    if (store_.set) store_.set(now);
    if (store_.request_save) store_.request_save();
    return;
  }
  // Only forward from the last login: a clock set back since then raises nothing.
  DateTime last_utc = NormalizeToUtc(*last);
  if (last_utc.Date() < now.Date()) new_day_.Invoke(now.Date());
  if (GetIso8601WeekStart(last_utc) < GetIso8601WeekStart(now)) new_week_.Invoke(GetIso8601WeekStart(now));
  if (MonthIndex(last_utc) < MonthIndex(now)) new_month_.Invoke(FirstOfMonth(now));
}

void TimeManagerUTC::SaveLastLogin() {
  if (store_.has_save && store_.has_save() && store_.set) store_.set(UtcNow());
}

void TimeManagerUTC::Update() {
  if (!running_) return;
  since_tick_ += Time().unscaled_delta;
  if (since_tick_ + 1e-9 < kTickSeconds) return;
  since_tick_ = 0;
  Tick();
}

void TimeManagerUTC::RaiseDay(DateTime date) {
  if (date <= latest_day_) return;
  latest_day_ = date;
  new_day_.Invoke(date);
}

void TimeManagerUTC::RaiseWeek(DateTime week_start) {
  if (week_start <= latest_week_start_) return;
  latest_week_start_ = week_start;
  new_week_.Invoke(week_start);
}

void TimeManagerUTC::RaiseMonth(DateTime first_day) {
  if (MonthIndex(first_day) <= latest_month_index_) return;
  latest_month_index_ = MonthIndex(first_day);
  new_month_.Invoke(first_day);
}

void TimeManagerUTC::Tick() {
  DateTime now = UtcNow();
  bool set_back = now < last_tick_;
  last_tick_ = now;
  if (set_back) set_back_.Invoke(now);
  if (now.Date() != last_utc_date_) {
    last_utc_date_ = now.Date();
    RaiseDay(now.Date());
    DateTime week_start = GetIso8601WeekStart(now);
    if (week_start != last_week_start_) {
      last_week_start_ = week_start;
      RaiseWeek(week_start);
    }
  }
  if (now.Month() != last_month_ || now.Year() != last_year_) {
    last_month_ = now.Month();
    last_year_ = now.Year();
    RaiseMonth(FirstOfMonth(now));
  }
  RunDueSchedules(now);
}

void TimeManagerUTC::RunDueSchedules(DateTime now) {
  if (schedules_.empty()) return;
  std::erase_if(schedules_, [](const ScheduledItem& item) { return item.Owner && !item.Owner->Alive(); });
  // Taken out first: a callback may schedule or cancel, and what it schedules waits for the next tick.
  auto first_later = std::find_if(schedules_.begin(), schedules_.end(),
                                  [&](const ScheduledItem& item) { return item.DueUtc > now; });
  std::vector<ScheduledItem> due(std::make_move_iterator(schedules_.begin()),
                                 std::make_move_iterator(first_later));
  schedules_.erase(schedules_.begin(), first_later);
  for (ScheduledItem& item : due) ember::Guarded("TimeManagerUTC schedule", item.Callback);
}

}  // namespace emberwall
