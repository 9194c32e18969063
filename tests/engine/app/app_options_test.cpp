/*
 * Gives argument lists and single option values to the parsers and checks what they accept and
 * refuse. A command line yields an exit code only when the program should stop, with help going to
 * out and mistakes to err. The value parsers return an empty result for text they refuse.
 */
#include "engine/app/app_options.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace ember::app {
namespace {

TEST(GameOptions, ReadsDataDirAndSize) {
  ParsedGameOptions parsed = ParseGameOptions({"--data-dir", "/tmp/x", "--size", "600x1000"});
  ASSERT_FALSE(parsed.exit_code) << parsed.err;
  EXPECT_EQ(parsed.options.data_dir, std::filesystem::path("/tmp/x"));
  EXPECT_EQ(parsed.options.width, 600);
  EXPECT_EQ(parsed.options.height, 1000);

  ParsedGameOptions plain = ParseGameOptions({});
  EXPECT_FALSE(plain.exit_code);
  EXPECT_FALSE(plain.options.data_dir);
}

TEST(GameOptions, HelpIsZeroAndMistakesAreUsageWithTwo) {
  ParsedGameOptions help = ParseGameOptions({"--help"});
  // Zero here is a code that is present, unlike the missing one after a normal parse; testing for
  // presence tells the two apart.
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
  EXPECT_TRUE(help.err.empty());

  for (std::vector<std::string> args : {std::vector<std::string>{"--fullscreen"},
                                        {"stray"},
                                        {"--data-dir"},
                                        {"--size", "big"},
                                        {"--size", "10x10"}}) {
    ParsedGameOptions bad = ParseGameOptions(args);
    EXPECT_EQ(bad.exit_code, kUsageExit) << args[0];
    EXPECT_NE(bad.err.find("Usage"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty());
  }
}

TEST(OptionValues, WindowSize) {
  EXPECT_EQ(ParseWindowSize("540x960"), (std::pair{540, 960}));
  // 63x960 and 540x9000 are well formed and fail on their range alone.
  for (const char* bad : {"", "540", "x960", "540x", "540x960x2", "-540x960", "63x960", "540x9000", "5 x9"})
    EXPECT_FALSE(ParseWindowSize(bad)) << bad;
}

TEST(OptionValues, UtcTime) {
  constexpr std::int64_t kDay = 86400 * UtcClock::kTicksPerSecond;
  EXPECT_EQ(ParseUtcTime("1970-01-01"), UtcClock::kUnixEpochTicks);
  EXPECT_EQ(ParseUtcTime("1970-01-02T00:00:01Z"),
            UtcClock::kUnixEpochTicks + kDay + UtcClock::kTicksPerSecond);
  // A space may stand for the T, and the seconds and the Z may be left out.
  EXPECT_EQ(ParseUtcTime("2024-02-29 12:30"), ParseUtcTime("2024-02-29T12:30:00Z"));
  EXPECT_EQ(*ParseUtcTime("2024-03-01") - *ParseUtcTime("2024-02-28"), 2 * kDay);  // a leap year
  // 2023-02-29 has the right form but names no real day. A time needs its minutes, second 60 is
  // refused, and so is a zone offset.
  for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-1-01", "2024-01-01T25:00", "2024-01-01T12",
                          "2024-01-01T12:00:60", "2024-01-01T12:00:00+01", "yesterday"})
    EXPECT_FALSE(ParseUtcTime(bad)) << bad;
}

TEST(OptionValues, ClockStep) {
  struct Case {
    const char* text;
    double seconds;
  };
  // The sign is required and applies to the whole sum: +1d12h is 86400 + 43200 = 129600. Each
  // number needs its unit, which is why +1h30 fails below.
  for (Case c :
       {Case{"+90s", 90}, {"+1h", 3600}, {"+2d", 172800}, {"-30m", -1800}, {"+1d12h", 129600}, {"+0.5m", 30}})
    EXPECT_EQ(ParseClockStep(c.text), c.seconds) << c.text;
  for (const char* bad : {"", "1h", "+", "+h", "+10", "+10y", "+1h30", "+1..5s"})
    EXPECT_FALSE(ParseClockStep(bad)) << bad;
}

}  // namespace
}  // namespace ember::app
