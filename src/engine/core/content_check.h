// Checks of shipped content that `playtest --check` runs: each loads one kind of content strictly (templates,
// atlases, tables...) or holds a rule between kinds (every enemy of a wave has its rows). A check reports
// each problem with the file and the place; the run fails if any check reported one. Checks register
// themselves.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class ContentReport {
 public:
  void Problem(std::string_view file, std::string_view place, std::string_view what);
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

struct ContentCheck {
  std::string name;
  int order = 0;  // lower first: loading checks before the rules that tie their results together
  std::function<void(const std::string& assets_folder, ContentReport& report)> run;
};

void RegisterContentCheck(ContentCheck check);
// Runs every registered check in order; an exception out of a check is one problem named after the check.
ContentReport RunContentChecks(const std::string& assets_folder);

struct ContentCheckRegistration {
  explicit ContentCheckRegistration(ContentCheck check) { RegisterContentCheck(std::move(check)); }
};

}  // namespace ember
