// Stand-ins for the outside services, so that the game's services can be tested on their own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "platform/analytics.h"
#include "platform/connection_probe.h"
#include "platform/local_notifications.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "platform/store_services.h"

namespace emberwall::testing {

// Keeps the id of each event in order, but the fields of the latest one alone. It starts out
// initialized; a test of the time before Initialize has to clear the flag.
class RecordedAnalytics : public ember::platform::Analytics {
 public:
  void Initialize() override { initialized = true; }
  bool IsInitialized() const override { return initialized; }
  void DesignEvent(std::string_view id, const ember::platform::AnalyticsFields& fields) override {
    events.emplace_back(id);
    last_fields = fields;
  }
  bool initialized = true;
  std::vector<std::string> events;
  ember::platform::AnalyticsFields last_fields;
};

// Send adds to scheduled and CancelScheduled erases from it, so that list is what is still
// pending. The cancelled list records each id asked for, even one that was not sent here.
class RecordedNotifications : public ember::platform::LocalNotifications {
 public:
  void RegisterChannel(const ember::platform::NotificationChannel& channel) override {
    channels.push_back(channel.id);
  }
  void RequestPermission() override { ++permission_requests; }
  int Send(ember::platform::ScheduledNotification notification) override {
    // Set before the copy is stored, so the stored entry carries the id that the caller gets back.
    notification.id = next_id++;
    scheduled.push_back(notification);
    return notification.id;
  }
  void CancelScheduled(int id) override {
    cancelled.push_back(id);
    std::erase_if(scheduled, [id](const auto& item) { return item.id == id; });
  }
  void RemoveShown(int) override {}
  std::vector<std::string> channels;
  std::vector<ember::platform::ScheduledNotification> scheduled;
  std::vector<int> cancelled;
  int permission_requests = 0;
  int next_id = 7;
};

// Answers a HEAD request when the test says so.
class ScriptedProbe : public ember::platform::ConnectionProbe {
 public:
  // The caller receives the same object that last points to, so a later Answer shows through the
  // pointer it already holds. A new request replaces last, and the earlier one can then no longer
  // be answered from here.
  std::shared_ptr<const ember::platform::ProbeAnswer> Head(std::string url, double) override {
    urls.push_back(url);
    last = std::make_shared<ember::platform::ProbeAnswer>();
    if (answer_at_once) Answer(*answer_at_once);
    return last;
  }
  // Needs an earlier Head, since last is null until then.
  void Answer(bool success) {
    last->success = success;
    last->done = true;
  }
  // Set it to nullopt to leave requests open until Answer is called.
  std::optional<bool> answer_at_once = true;
  std::vector<std::string> urls;
  std::shared_ptr<ember::platform::ProbeAnswer> last;
};

class ScriptedStore : public ember::platform::StoreServices {
 public:
  std::shared_ptr<const ember::platform::AppUpdateInfo> RequestAppUpdateInfo() override {
    ++requests;
    return info;
  }
  ember::platform::ReviewAnswer RequestReview() override {
    return ember::platform::ReviewAnswer::NothingToDo;
  }
  void InitializeSocial() override {}
  void ActivateApp() override {}
  std::shared_ptr<ember::platform::AppUpdateInfo> info =
      std::make_shared<ember::platform::AppUpdateInfo>(ember::platform::AppUpdateInfo{true, 0, 1});
  int requests = 0;
};

inline ember::platform::PlatformServices& Platform(ember::Engine& engine) {
  return engine.Service<ember::platform::PlatformServices>();
}

// Runs frames of `step` real seconds.
inline void RunFrames(ember::Engine& engine, double seconds, double step = 0.1) {
  // The margin absorbs rounding: ten steps of 0.1 add up to just under 1, and without it
  // RunFrames(engine, 1) would run an eleventh frame. A part step is rounded up, so 0.25 s runs
  // three frames.
  for (double t = 0; t < seconds - 1e-9; t += step) engine.Frame(step);
}

}  // namespace emberwall::testing
