// playtest: plays a script against the real game with no display, on a virtual clock, or checks all the
// shipped content strictly. See docs/playtest.md.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string_view>

#include "app/game_startup.h"
#include "engine/app/app_options.h"
#include "engine/core/clock.h"
#include "engine/core/content_check.h"
#include "runner.h"
#include "script.h"

namespace ember::playtest {
namespace {

// Prints problems to stderr, one a line with the total last, and returns the exit code: 1 if there
// was at least one problem, otherwise 0.
int Check(const std::filesystem::path& assets) {
  ContentReport report = RunContentChecks(assets.string());
  for (const std::string& problem : report.Problems()) std::cerr << problem << "\n";
  if (!report.Problems().empty()) {
    std::cerr << report.Problems().size() << " problem(s) in " << assets.string() << "\n";
    return 1;
  }
  std::cout << "content check: no problems in " << assets.string() << "\n";
  return 0;
}

// Parses the arguments, turns them into RunOptions, then runs the content check, the script, or
// both in that order. Arguments that cannot be used return kUsageExit with the help text on
// stderr; a failed check or script returns 1.
int Main(int argc, char** argv) {
  CLI::App cli("Plays a script against the game with no display, on a virtual clock.", "playtest");
  std::string data_dir, utc, size, script, templates, screen, locale;
  std::uint64_t seed = 1;
  bool check = false, window = false, trace = false;
  cli.add_option("--data-dir", data_dir,
                 "data folder to play in (default: a fresh temporary one, removed after)");
  cli.add_option("--seed", seed, "the game's random seed (default 1)");
  cli.add_option("--utc", utc, "the game's date and time at the start, e.g. 2026-03-01T12:00:00Z");
  cli.add_option("--size", size, "window size in pixels, WxH (default 540x960)");
  cli.add_option("--locale", locale,
                 "the player's language from login on: en-US, ja-JP, vi-VN or ko-KR (or en, ja, vi, ko)")
      ->check([](const std::string& code) {
        // Accepts a code that is the start of a known one: "ja" equals the first two characters of
        // "ja-JP", while "en-USA" is longer than "en-US" and matches none. The empty code would
        // match them all, hence its own test. CLI11 reads an empty result as valid and other text
        // as the error.
        for (std::string_view known : {"en-US", "ja-JP", "vi-VN", "ko-KR"}) {
          if (!code.empty() && known.substr(0, code.size()) == code) return std::string();
        }
        return "expected en-US, ja-JP, vi-VN or ko-KR (or en, ja, vi, ko), got '" + code + "'";
      });
  cli.add_flag("--check", check, "load all content strictly and report every problem");
  cli.add_flag("--window", window, "play in a real window on the display");
  cli.add_flag("--trace", trace, "print each pointer event, back key and game log line with the game time");
  cli.add_option("--templates", templates,
                 "a folder of more templates, as if shipped (screens made for tests)");
  cli.add_option("--screen", screen, "the template to open first, in place of the game's start-up");
  cli.add_option("SCRIPT", script, "the script to play, or - for standard input");
  try {
    cli.parse(argc, argv);
    // SCRIPT is not declared as required because --check can run without one. Throwing inside the
    // try reports its absence like other parse errors.
    if (!check && script.empty()) throw CLI::RequiredError("SCRIPT");
  } catch (const CLI::CallForHelp&) {
    // This handler has to precede the next one: CallForHelp derives from ParseError, and a request
    // for help must exit with 0.
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "playtest: " << error.what() << "\n" << cli.help();
    return app::kUsageExit;
  }
  RunOptions options;
  options.seed = seed;
  options.window = window;
  options.trace = trace;
  options.assets = emberwall::FindBakedAssets(argv[0]);
  // A fixed start rather than the machine's clock, so runs without --utc begin at the same game
  // time.
  options.utc_ticks = *app::ParseUtcTime("2026-01-01T00:00:00Z");
  if (!utc.empty()) {
    auto ticks = app::ParseUtcTime(utc);
    if (!ticks) {
      std::cerr << "playtest: --utc: expected a time such as 2026-03-01T12:00:00Z, got '" << utc << "'\n"
                << cli.help();
      return app::kUsageExit;
    }
    options.utc_ticks = *ticks;
  }
  if (!size.empty()) {
    auto read = app::ParseWindowSize(size);
    if (!read) {
      std::cerr << "playtest: --size: expected WxH, 64 to 8192 pixels a side, got '" << size << "'\n"
                << cli.help();
      return app::kUsageExit;
    }
    options.width = read->first;
    options.height = read->second;
  }
  // An empty string stands for an option not given; the field then keeps the default RunOptions
  // gave it.
  if (!data_dir.empty()) options.data_dir = data_dir;
  if (!templates.empty()) options.templates = templates;
  options.screen = screen;
  options.locale = locale;
  // With problems found, the script is not played and 1 is returned. Without problems, --check
  // alone ends here with 0, and a script given beside it goes on to play.
  if (check) {
    int checked = Check(options.assets);
    if (checked != 0 || script.empty()) return checked;
  }
  try {
    // The whole script is read before the Runner is built, so one that cannot be read fails before
    // that. Standard exceptions from reading, set-up or play all end as one message and exit code
    // 1.
    std::vector<Command> commands = ReadScript(script);
    Runner runner(options);
    runner.Run(commands);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace ember::playtest

int main(int argc, char** argv) { return ember::playtest::Main(argc, argv); }
