// What the game's executable is told on its command line, and the readers for values that the playtest
// driver's command line and scripts share (a window size, a UTC time, a clock step). A bad option or value
// prints the usage and ends with exit code 2; --help prints it and --version the version, each ending with 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::app {

inline constexpr int kUsageExit = 2;

struct GameOptions {
  std::optional<std::filesystem::path> data_dir;  // else the platform's default folder
  int width = 540;                                // window pixels
  int height = 960;
};

// Either options to run with, or an exit code with what to print (help on stdout, errors on stderr).
struct ParsedGameOptions {
  GameOptions options;
  std::optional<int> exit_code;
  std::string out, err;
};

// `args` without the program name; --version prints "emberwall VERSION".
ParsedGameOptions ParseGameOptions(const std::vector<std::string>& args, std::string_view version = "");

// "540x960": both sides from 64 to 8192 pixels.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
// "2026-03-01", "2026-03-01T12:30", "2026-03-01T12:30:15Z" (always UTC): 100 ns ticks since 0001-01-01.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);
// "+90s", "+1h", "+2d", "-30m", "+1d12h": signed seconds. The sign is required.
std::optional<double> ParseClockStep(std::string_view text);

}  // namespace ember::app
