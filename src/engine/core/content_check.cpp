/*
 * Collects content checks and runs them in order, gathering their problems into one report.
 */
#include "engine/core/content_check.h"

#include <algorithm>
#include <exception>

namespace ember {

namespace {
// A function-local static exists from its first use, so checks can register during static
// initialisation in any order.
std::vector<ContentCheck>& Checks() {
  static std::vector<ContentCheck> checks;
  return checks;
}
}  // namespace

void ContentReport::Problem(std::string_view file, std::string_view place, std::string_view what) {
  std::string line(file);
  if (!place.empty()) line += ": " + std::string(place);
  line += ": " + std::string(what);
  problems_.push_back(std::move(line));
}

void RegisterContentCheck(ContentCheck check) { Checks().push_back(std::move(check)); }

ContentReport RunContentChecks(const std::string& assets_folder) {
  std::vector<ContentCheck> checks = Checks();
  // Sorts a copy; checks of equal order keep the order they registered in.
  std::stable_sort(checks.begin(), checks.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  ContentReport report;
  for (const ContentCheck& check : checks) {
    // A throw ends only this check: problems it already reported stay, and the next one still
    // runs.
    try {
      check.run(assets_folder, report);
    } catch (const std::exception& error) {
      report.Problem(check.name, "", error.what());
    }
  }
  return report;
}

}  // namespace ember
