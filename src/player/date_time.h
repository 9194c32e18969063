// A moment as the save stores it: 100 ns ticks since 0001-01-01 00:00:00, the unit of the engine's UtcClock,
// so every moment from year 1 to 9999 survives exactly in 64 bits. The file writes it as ISO 8601 text,
// "2026-03-01T08:30:00.5Z": a seven-digit fraction cut of trailing zeros (none when zero), then "Z" for a
// UTC moment and nothing for one of unspecified kind. The default moment is year 1, of unspecified kind.
//
// Day indexes count whole UTC days since 1970-01-01 (earlier moments give negative days); -1 in a save
// means "never". ISO weeks start on Monday 00:00 UTC.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace emberwall {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc };

struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr DateTime Utc(std::int64_t utc_ticks) { return {utc_ticks, DateTimeKind::Utc}; }
  static DateTime FromDayIndex(int day_index) {
    return Utc(kUnixEpochTicks + static_cast<std::int64_t>(day_index) * kTicksPerDay);
  }

  // Whole seconds may be fractional; the result keeps this moment's kind.
  DateTime AddSeconds(double seconds) const;
  // (this - earlier) in seconds.
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }
  std::int64_t UnixSeconds() const;
  int DayIndex() const;

  // Moments compare by their ticks alone, as the clock does.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ticks <=> b.ticks;
  }
};

// "2026-03-01T08:30:00.5Z"; ParseDateTime reads that form back and nothing else.
std::string FormatDateTime(const DateTime& moment);
bool ParseDateTime(std::string_view text, DateTime& moment);

// Now, from the engine's injected clock (the machine's when no engine runs).
DateTime UtcNow();
int TodayIndexUtc();
// Monday-based ISO weeks of UTC days.
bool SameIsoWeek(int day_a, int day_b);

}  // namespace emberwall

namespace ember {
template <>
const Codec& CodecOf<emberwall::DateTime>();
}  // namespace ember
