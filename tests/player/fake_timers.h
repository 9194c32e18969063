// Timers for save tests that run only when the test says so.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/utc_timers.h"

namespace emberwall {

class FakeTimers final : public UtcTimers {
 public:
  std::string ScheduleAtUtc(DateTime due, std::function<void()> callback) override {
    std::string id = "t" + std::to_string(++next_);
    items_[id] = {due, std::move(callback)};
    return id;
  }
  void Cancel(const std::string& id) override { items_.erase(id); }
  // Runs the timers due by `now`. A callback may cancel or schedule timers (a save cancels the membership's
  // timer), so the due ones are listed first and each is looked up again before it runs.
  void RunDue(const DateTime& now) {
    std::vector<std::string> due;
    for (const auto& [id, item] : items_) {
      if (item.first <= now) due.push_back(id);
    }
    for (const std::string& id : due) {
      auto found = items_.find(id);
      if (found == items_.end()) continue;  // cancelled by an earlier callback
      auto callback = std::move(found->second.second);
      items_.erase(found);
      callback();
    }
  }
  std::size_t Count() const { return items_.size(); }
  std::optional<DateTime> Due(const std::string& id) const {
    auto found = items_.find(id);
    return found == items_.end() ? std::nullopt : std::optional(found->second.first);
  }

 private:
  int next_ = 0;
  std::map<std::string, std::pair<DateTime, std::function<void()>>> items_;
};

}  // namespace emberwall
