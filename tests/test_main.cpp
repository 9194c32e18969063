// Runs every test of one test program. Any error the engine reports fails the running test unless the test
// holds an ExpectReports. Run by hand without EMBERWALL_ASSETS, a program finds the build's baked assets by
// itself, as the game finds them beside its executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/error.h"
#include "support/reports.h"

namespace ember::testing {
namespace {
int expecting = 0;
std::vector<std::string> collected;

void Report(std::string text) {
  if (expecting > 0) {
    collected.push_back(std::move(text));
  } else {
    ADD_FAILURE() << "unexpected report: " << text;
  }
}
}  // namespace

ExpectReports::ExpectReports() {
  if (expecting++ == 0) collected.clear();
}
ExpectReports::~ExpectReports() { --expecting; }
const std::vector<std::string>& ExpectReports::Reports() const { return collected; }

}  // namespace ember::testing

namespace {

// EMBERWALL_ASSETS as given, else the build's own baked folder. False, with what to do on standard error,
// when neither holds baked assets: the tests of the shipped content cannot run without them.
bool FindBakedAssets() {
  const char* given = std::getenv("EMBERWALL_ASSETS");
  const std::filesystem::path folder = given && *given ? given : EMBER_BAKED_ASSETS;
  std::error_code error;
  if (!std::filesystem::is_directory(folder / "templates", error)) {
    std::cerr << "No baked assets in '" << folder.string() << "'"
              << (given && *given ? " (EMBERWALL_ASSETS)" : "")
              << ": build the bake_assets target, or set EMBERWALL_ASSETS to a baked assets folder.\n";
    return false;
  }
  if (!given || !*given) ::setenv("EMBERWALL_ASSETS", folder.c_str(), 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests) && !FindBakedAssets()) return 1;
  ember::SetLogSink({
      .line =
          [](ember::LogLevel level, std::string_view text) {
            if (level == ember::LogLevel::Error) ember::testing::Report(std::string(text));
          },
      .exception =
          [](const std::exception& error, std::string_view where) {
            ember::testing::Report(std::string(where) + ": " + error.what());
          },
  });
  return RUN_ALL_TESTS();
}
