// Runs every test of one test program. Any error the engine reports fails the running test unless the test
// holds an ExpectReports.
#include <gtest/gtest.h>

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

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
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
