// How the save keeps time. A DateTime (foundation/date_time.h: 100 ns ticks since 0001-01-01, exact in 64
// bits) is written as ISO 8601 text, "2026-03-01T08:30:00.5Z": a seven-digit fraction cut of trailing zeros
// (none when zero), then "Z" for a UTC moment and nothing for one of unspecified kind; a local moment is
// written as the UTC one it is. The default moment is year 1, of unspecified kind. Reading takes that form
// and no other.
//
// A stored day is a day index (TimeManagerUTC::ToDayIndexUtc: whole UTC days since 1970-01-01, earlier
// moments giving negative days); -1 in a save means "never". ISO weeks start on Monday 00:00 UTC
// (TimeManagerUTC::IsSameUtcIsoWeek).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/codec.h"
#include "foundation/date_time.h"

namespace emberwall {

inline constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

inline DateTime UtcTicks(std::int64_t ticks) { return {ticks, DateTimeKind::Utc}; }
std::int64_t UnixSeconds(const DateTime& moment);
// The moment `seconds` later (earlier when negative), kept within year 1 to 9999.
DateTime AddSeconds(const DateTime& moment, double seconds);
inline double SecondsBetween(const DateTime& earlier, const DateTime& later) {
  return (later - earlier).TotalSeconds();
}

std::string FormatSaveDateTime(const DateTime& moment);
bool ParseSaveDateTime(std::string_view text, DateTime& moment);

}  // namespace emberwall

namespace ember {
template <>
const Codec& CodecOf<emberwall::DateTime>();
}  // namespace ember
