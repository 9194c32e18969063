// DateTime is a moment as the save file and the daily rules see it: 100 ns ticks since 0001-01-01 (the unit
// the engine's UTC clock gives, exact in 64 bits back to year 1) and a kind that says whether the ticks are
// UTC, the device's local time or unknown. TimeSpan is a length in the same ticks.
//
// Local time is UTC plus one fixed offset, read from the machine once or set by a test; no process locale or
// time-zone database is consulted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace emberwall {

struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  std::int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) {
    return {static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond))};
  }
  static constexpr TimeSpan FromDays(std::int64_t days) { return {days * kTicksPerDay}; }
  static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return {ms * 10'000}; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  std::int64_t TotalMilliseconds() const { return ticks / 10'000; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
  friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Utc);
  // The engine's injected clock when an engine runs, else the machine's.
  static DateTime UtcNow();

  // Local time = UTC + this offset. Read from the machine on first use unless a test set it.
  static std::int64_t LocalOffsetSeconds();
  static void SetLocalOffsetSeconds(std::optional<std::int64_t> seconds);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(TickOfDay() / (3600 * TimeSpan::kTicksPerSecond)); }
  int Minute() const { return static_cast<int>(TickOfDay() / (60 * TimeSpan::kTicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(TickOfDay() / TimeSpan::kTicksPerSecond % 60); }
  // Sunday 0 to Saturday 6.
  int DayOfWeek() const { return static_cast<int>((DaysSinceYearOne() + 1) % 7); }
  std::int64_t DaysSinceYearOne() const { return ticks / TimeSpan::kTicksPerDay; }
  std::int64_t TickOfDay() const { return ticks % TimeSpan::kTicksPerDay; }
  // Midnight of the same day, same kind.
  DateTime Date() const { return {ticks - TickOfDay(), kind}; }

  // A local time shifted to UTC; UTC and unknown kinds keep their ticks. And the reverse.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The round-trip text: 2024-05-01T13:45:30.1234567Z for UTC, ...+07:00 for local, no suffix for unknown.
  std::string ToRoundTrip() const;
  // Reads the round-trip text and its shorter forms (no fraction, no seconds, a date alone). "Z" gives UTC,
  // an offset gives the local time of that moment, no suffix an unknown kind. Null when it is no date.
  static std::optional<DateTime> Parse(std::string_view text);
  // A custom pattern of dd, MM, yyyy, HH, mm, ss and fff; any other character is copied.
  std::string Format(std::string_view pattern) const;

  DateTime AddTicks(std::int64_t more) const { return {ticks + more, kind}; }
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime AddDays(std::int64_t days) const { return AddTicks(days * TimeSpan::kTicksPerDay); }
  // Compares ticks only, whatever the kinds.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }
};

}  // namespace emberwall
