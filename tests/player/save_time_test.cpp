/*
 * Checks the save's text form of a moment both ways: formatting and parsing back must give the
 * same ticks and kind, and malformed or impossible texts must be refused.
 */
#include "player/save_time.h"

#include <gtest/gtest.h>

namespace emberwall {
namespace {

TEST(SaveTime, TextFormRoundTripsEveryTickFromYearOneOn) {
  struct Case {
    DateTime moment;
    std::string_view text;
  };
  // UTC moments end in Z and unspecified ones do not. The fraction counts ticks of 100 ns in up to
  // seven digits, with trailing zeros dropped: 5,000,000 ticks give .5 and 123 give .0000123.
  const Case cases[] = {
      {DateTime{}, "0001-01-01T00:00:00"},
      {UtcTicks(DateTime::kUnixEpochTicks), "1970-01-01T00:00:00Z"},
      {UtcTicks(DateTime::kUnixEpochTicks + 5'000'000), "1970-01-01T00:00:00.5Z"},
      {UtcTicks(DateTime::kUnixEpochTicks - 1), "1969-12-31T23:59:59.9999999Z"},
      {UtcTicks(kMaxDateTimeTicks), "9999-12-31T23:59:59.9999999Z"},
      {DateTime{639'000'000'000'000'123, DateTimeKind::Unspecified}, "2025-11-29T08:00:00.0000123"},
      {UtcTicks(DateTime::kUnixEpochTicks + 19'782LL * TimeSpan::kTicksPerDay), "2024-02-29T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSaveDateTime(c.moment), c.text);
    DateTime read;
    ASSERT_TRUE(ParseSaveDateTime(c.text, read)) << c.text;
    EXPECT_EQ(read.ticks, c.moment.ticks) << c.text;
    EXPECT_EQ(read.kind, c.moment.kind) << c.text;
  }
}

TEST(SaveTime, RefusesTextsThatAreNoMoment) {
  // Besides impossible dates, the form itself is strict: a dot needs one to seven digits after it,
  // and nothing may follow the Z.
  for (std::string_view text :
       {"", "2026-02-30T00:00:00Z", "2026-13-01T00:00:00Z", "0000-01-01T00:00:00", "2026-01-01 00:00:00Z",
        "2026-01-01T24:00:00Z", "2026-01-01T00:00:00.Z", "2026-01-01T00:00:00.12345678Z",
        "2026-01-01T00:00:00Zjunk", "2026-1-01T00:00:00"}) {
    DateTime read;
    EXPECT_FALSE(ParseSaveDateTime(text, read)) << text;
  }
}

// 15,000,000 ticks are 1.5 seconds, and the half is dropped.
TEST(SaveTime, UnixSeconds) { EXPECT_EQ(UnixSeconds(UtcTicks(DateTime::kUnixEpochTicks + 15'000'000)), 1); }

}  // namespace
}  // namespace emberwall
