// The outside services the game talks to, one of each per engine: remote configuration, the store, ads,
// purchases, analytics, notifications, preferences, vibration, links and the network check. Until the data
// folder is known each is a form that keeps nothing (preferences in memory, analytics dropped); UseDesktop
// puts in the desktop forms over the data folder, and tests put in their own.
#pragma once

#include <filesystem>
#include <memory>

namespace ember {
class Engine;
}

namespace ember::platform {

class Analytics;
class AdsService;
class ConnectionProbe;
class LinkOpener;
class LocalNotifications;
class Preferences;
class PurchaseStore;
class RemoteConfig;
class StoreServices;
class Vibration;

class PlatformServices {
 public:
  explicit PlatformServices(Engine&);
  ~PlatformServices();

  // The desktop forms, with their files in `data_folder`.
  void UseDesktop(const std::filesystem::path& data_folder);

  RemoteConfig& Remote() const { return *remote_; }
  StoreServices& Store() const { return *store_; }
  AdsService& Ads() const { return *ads_; }
  PurchaseStore& Purchases() const { return *purchases_; }
  Analytics& Analytic() const { return *analytics_; }
  LocalNotifications& Notifications() const { return *notifications_; }
  Preferences& Prefs() const { return *preferences_; }
  Vibration& Vibrator() const { return *vibration_; }
  LinkOpener& Links() const { return *links_; }
  ConnectionProbe& Probe() const { return *probe_; }

  void SetRemote(std::shared_ptr<RemoteConfig> service) { remote_ = std::move(service); }
  void SetStore(std::shared_ptr<StoreServices> service) { store_ = std::move(service); }
  void SetAds(std::shared_ptr<AdsService> service) { ads_ = std::move(service); }
  void SetPurchases(std::shared_ptr<PurchaseStore> service) { purchases_ = std::move(service); }
  void SetAnalytics(std::shared_ptr<Analytics> service) { analytics_ = std::move(service); }
  void SetNotifications(std::shared_ptr<LocalNotifications> service) { notifications_ = std::move(service); }
  void SetPreferences(std::shared_ptr<Preferences> service) { preferences_ = std::move(service); }
  void SetVibration(std::shared_ptr<Vibration> service) { vibration_ = std::move(service); }
  void SetLinks(std::shared_ptr<LinkOpener> service) { links_ = std::move(service); }
  void SetProbe(std::shared_ptr<ConnectionProbe> service) { probe_ = std::move(service); }

 private:
  std::shared_ptr<RemoteConfig> remote_;
  std::shared_ptr<StoreServices> store_;
  std::shared_ptr<AdsService> ads_;
  std::shared_ptr<PurchaseStore> purchases_;
  std::shared_ptr<Analytics> analytics_;
  std::shared_ptr<LocalNotifications> notifications_;
  std::shared_ptr<Preferences> preferences_;
  std::shared_ptr<Vibration> vibration_;
  std::shared_ptr<LinkOpener> links_;
  std::shared_ptr<ConnectionProbe> probe_;
};

}  // namespace ember::platform
