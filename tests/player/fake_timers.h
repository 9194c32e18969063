// Timers for save tests that run only when the test says so.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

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
  void RunDue(const DateTime& now) {
    for (auto it = items_.begin(); it != items_.end();) {
      if (it->second.first <= now) {
        auto callback = std::move(it->second.second);
        it = items_.erase(it);
        callback();
      } else {
        ++it;
      }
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
