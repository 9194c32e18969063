/*
 * Turns command-line arguments into game options and short text values into numbers, keeping no
 * state between calls. The value readers return an empty optional for text they refuse and leave
 * the message to the caller, as ParseGameOptions does for ParseWindowSize. Nothing here prints or
 * exits: text and exit code travel back in the returned struct.
 */
#include "engine/app/app_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>

#include "engine/core/clock.h"

namespace ember::app {
namespace {

// Succeeds only if the number uses up the whole text: for "12a" it stores 12 but returns false, so
// use out only after true. A leading minus is accepted, which leaves range checks to callers.
bool ReadInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Reads exactly `digits` digits at `at`.
bool ReadField(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  for (std::size_t i = at; i < at + digits; ++i) {
    // ReadInt alone accepts a minus sign, so "-123" would otherwise pass as a four-character year.
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return ReadInt(text.substr(at, digits), out);
}

}  // namespace

ParsedGameOptions ParseGameOptions(const std::vector<std::string>& args, std::string_view version) {
  ParsedGameOptions parsed;
  CLI::App cli("Emberwall: a portrait wall-defence game.", "emberwall");
  std::string data_dir, size;
  cli.add_option("--data-dir", data_dir,
                 "folder for the save and settings (default $XDG_DATA_HOME/emberwall)");
  cli.add_option("--size", size, "window size in pixels, WxH (default 540x960)");
  bool show_version = false;
  cli.add_flag("--version", show_version, "print the game's version and exit");
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    cli.parse(reversed);
    // An empty value counts as not given. The error is thrown inside the try so that the
    // ParseError handler reports it, and a bad size therefore wins over --version.
    if (!size.empty()) {
      auto read = ParseWindowSize(size);
      if (!read)
        throw CLI::ValidationError("--size", "expected WxH, 64 to 8192 pixels a side, got '" + size + "'");
      parsed.options.width = read->first;
      parsed.options.height = read->second;
    }
    if (!data_dir.empty()) parsed.options.data_dir = data_dir;
    if (show_version) {
      parsed.out = "emberwall " + std::string(version.empty() ? "(unknown version)" : version) + "\n";
      parsed.exit_code = 0;
    }
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler must come first or --help would end as a
    // usage error.
    parsed.out = cli.help();
    parsed.exit_code = 0;
  } catch (const CLI::ParseError& error) {
    parsed.err = std::string("emberwall: ") + error.what() + "\n" + cli.help();
    parsed.exit_code = kUsageExit;
  }
  return parsed;
}

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
  std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  int width = 0, height = 0;
  // For "540x960" x is 3, giving "540" and "960". A second 'x' stays in the right half, where
  // ReadInt refuses it.
  if (!ReadInt(text.substr(0, x), width) || !ReadInt(text.substr(x + 1), height)) return std::nullopt;
  if (width < 64 || height < 64 || width > 8192 || height > 8192) return std::nullopt;
  return std::pair{width, height};
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
  if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Reading the year proves only four characters, so the length test must precede text[4] and
  // text[7].
  if (!ReadField(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !ReadField(text, 5, 2, month) ||
      text[7] != '-' || !ReadField(text, 8, 2, day))
    return std::nullopt;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || !ReadField(text, 11, 2, hour) || text.size() < 16 ||
        text[13] != ':' || !ReadField(text, 14, 2, minute))
      return std::nullopt;
    // 16 characters end at the minutes and 19 at the seconds; 17 or 18 are refused.
    if (text.size() > 16 && (text.size() != 19 || text[16] != ':' || !ReadField(text, 17, 2, second)))
      return std::nullopt;
  }
  using namespace std::chrono;
  year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                      std::chrono::day(static_cast<unsigned>(day))};
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // Multiplied in 64 bits, since the seconds outgrow 32 bits in 2038. 1970-01-02T00:01:05 gives
  // 86400 + 60 + 5 = 86465.
  std::int64_t unix_seconds =
      sys_days(date).time_since_epoch().count() * 86400LL + hour * 3600 + minute * 60 + second;
  return UtcClock::kUnixEpochTicks + unix_seconds * UtcClock::kTicksPerSecond;
}

std::optional<double> ParseClockStep(std::string_view text) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  double sign = text[0] == '-' ? -1 : 1;
  double seconds = 0;
  std::string_view rest = text.substr(1);
  while (!rest.empty()) {
    std::size_t digits = 0;
    while (digits < rest.size() && ((rest[digits] >= '0' && rest[digits] <= '9') || rest[digits] == '.'))
      ++digits;
    // An amount needs both digits and a unit, so "+90" and "+1h-30m" are refused.
    if (digits == 0 || digits == rest.size()) return std::nullopt;
    double amount = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + digits, amount);
    if (error != std::errc() || end != rest.data() + digits) return std::nullopt;
    switch (rest[digits]) {
      case 's': seconds += amount; break;
      case 'm': seconds += amount * 60; break;
      case 'h': seconds += amount * 3600; break;
      case 'd': seconds += amount * 86400; break;
      default: return std::nullopt;
    }
    // Drops the amount and its unit: "+1d12h" adds 86400, then 43200, for 129600. The sign covers
    // the whole sum, so "-1h30m" is -5400.
    rest.remove_prefix(digits + 1);
  }
  return sign * seconds;
}

}  // namespace ember::app
