/*
 * Registers two checks, one of which throws, and expects both outcomes as problems in one report,
 * ordered by each check's number and not by registration.
 */
#include "engine/core/content_check.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ember {
namespace {

TEST(ContentCheck, ChecksRunInOrderAndAThrowingCheckIsOneProblem) {
  RegisterContentCheck(
      {"rules", 10, [](const std::string&, ContentReport& r) { r.Problem("waves.json", "[2]", "late"); }});
  RegisterContentCheck(
      {"broken", 5, [](const std::string&, ContentReport&) { throw std::runtime_error("cannot read"); }});
  ContentReport report = RunContentChecks("assets");
  // At least two, which leaves room for problems from other registered checks.
  ASSERT_GE(report.Problems().size(), 2u);
  auto broken = std::find(report.Problems().begin(), report.Problems().end(), "broken: cannot read");
  auto rules = std::find(report.Problems().begin(), report.Problems().end(), "waves.json: [2]: late");
  // Both must be found first: a missing "rules" would be end() and pass the order test below.
  ASSERT_NE(broken, report.Problems().end());
  ASSERT_NE(rules, report.Problems().end());
  EXPECT_LT(broken, rules);
}

}  // namespace
}  // namespace ember
