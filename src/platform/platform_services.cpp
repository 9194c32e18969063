#include "platform/platform_services.h"

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/connection_probe.h"
#include "platform/links.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"
#include "platform/purchases.h"
#include "platform/remote_config.h"
#include "platform/store_services.h"
#include "platform/vibration.h"

namespace ember::platform {
namespace {

// Before the data folder is known: nothing is written and nothing is fetched.
class NoRemoteConfig final : public RemoteConfig {
 public:
  bool Available() override { return false; }
  void SetDefaults(std::map<std::string, Value, std::less<>> defaults) override {
    defaults_ = std::move(defaults);
  }
  void Fetch(std::function<void(FetchResult)> done) override {
    // The callback runs before Fetch returns, so a caller must be ready for the answer inside its
    // own call. An empty function is skipped, as calling it would throw.
    if (done) done(FetchResult::Failed);
  }
  bool LastFetchSucceeded() const override { return false; }
  void Activate() override {}
  std::string GetString(std::string_view key) const override {
    auto found = defaults_.find(key);
    return found == defaults_.end() ? std::string() : found->second.text;
  }
  // Only the exact text "true" counts; "True", "1" and a missing key all give false.
  bool GetBool(std::string_view key) const override { return GetString(key) == "true"; }

 private:
  std::map<std::string, Value, std::less<>> defaults_;
};

class NoAnalytics final : public Analytics {
 public:
  void Initialize() override {}
  bool IsInitialized() const override { return false; }
  void DesignEvent(std::string_view, const AnalyticsFields&) override {}
};

class NoNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel&) override {}
  void RequestPermission() override {}
  // Ids still count up from 1, so callers get distinct ones although nothing is scheduled.
  int Send(ScheduledNotification) override { return next_id_++; }
  void CancelScheduled(int) override {}
  void RemoveShown(int) override {}

 private:
  int next_id_ = 1;
};

}  // namespace

PlatformServices::PlatformServices(Engine&)
    : remote_(std::make_shared<NoRemoteConfig>()),
      store_(std::make_shared<DesktopStoreServices>()),
      ads_(std::make_shared<HouseAds>()),
      purchases_(std::make_shared<SheetPurchaseStore>()),
      analytics_(std::make_shared<NoAnalytics>()),
      notifications_(std::make_shared<NoNotifications>()),
      preferences_(std::make_shared<MemoryPreferences>()),
      vibration_(std::make_shared<ControllerRumble>()),
      links_(std::make_shared<BrowserLinks>()),
      probe_(std::make_shared<CurlConnectionProbe>()) {}

PlatformServices::~PlatformServices() = default;

// Nothing is carried over from the earlier objects: remote defaults and preferences set before
// this call have to be set again. A reference taken earlier from one of these four accessors
// dangles afterwards unless something else shares ownership of the old object, so call this before
// handing any out.
void PlatformServices::UseDesktop(const std::filesystem::path& data_folder) {
  remote_ = std::make_shared<FileRemoteConfig>(data_folder / "remote_config.json");
  analytics_ = std::make_shared<JsonLinesAnalytics>(data_folder);
  notifications_ = std::make_shared<FileNotifications>(data_folder / "notifications.json");
  preferences_ = std::make_shared<FilePreferences>(data_folder / "preferences.json");
}

}  // namespace ember::platform
