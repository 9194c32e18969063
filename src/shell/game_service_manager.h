// GameServiceManager answers, at start-up and before every scene load, whether the player must update the
// game before going on: the remote minimum version (read once a process) and the store's own update
// check, refreshed hourly in the lobby and after each resume. Once an update is required it stays required
// for the process, and the update screen comes back on every frame outside a run.
//
// It also runs the actions that need the network (starting a mode, a claim paid by an ad, the settlement of
// a finished level) only when the network check passes. Offline, the action waits, parked behind the
// no-internet notice, until a retry finds the network; then it runs once. At most one action is parked and
// it is held with its owner's lifetime, weakly: an owner gone by then means the action never runs.
//
// The network check is the connectivity flag, then, when a check address is configured, a HEAD request
// with a time-out on a worker thread. With no address the game is online unless the flag says otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/date_time.h"
#include "foundation/singleton.h"

namespace emberwall {

// The deployment's addresses (`tables/GameServiceDataConfig.json`); empty ones are not used, so with the
// shipped file nothing is asked of any address.
struct GameServiceDataConfig {
  std::string urlStore;  // the store page; empty: the store's own link
  std::string urlTos;
  std::string urlPrivacy;
  std::string urlCheckConnection;  // http or https; asked with one HEAD request

  // The file's addresses; none when the file is missing, or damaged (then the reason goes to the log).
  static std::optional<GameServiceDataConfig> Load(const std::string& path);

  DESCRIBE(GameServiceDataConfig, void, urlStore, urlTos, urlPrivacy, urlCheckConnection)
};

// Reachability as the machine reports it: the connectivity flag (the playtest's offline and online set it).
class InternetConnectionChecker {
 public:
  static bool CheckInternetConnectionOnce();
};

class GameServiceManager : public Singleton<GameServiceManager> {
 public:
  static constexpr double StoreUpdateCheckInterval = 3600;  // seconds
  static constexpr const char* kMinimumVersionKey = "minimum_supported_version";
  static constexpr const char* kGameplayScene = "SceneGamePlay";
  static constexpr const char* kLobbyScene = "SceneLobby";

  // What the start-up screens do for this service; the scene handler fills these in. Unset ones do nothing,
  // and the active scene defaults to the newest active scene of the engine.
  struct Shell {
    std::function<std::string()> active_scene;
    std::function<void(bool)> enable_loading;      // the busy overlay
    std::function<void(bool)> enable_no_internet;  // the no-internet notice
    std::function<void(std::string_view)> set_startup_loading_status;
  };
  void SetShell(Shell shell) { shell_ = std::move(shell); }
  void SetServiceConfig(GameServiceDataConfig config) { config_ = std::move(config); }
  const GameServiceDataConfig& ServiceConfig() const { return config_; }
  void SetAppVersion(std::string version) { app_version_ = std::move(version); }
  const std::string& AppVersion() const { return app_version_; }
  // The network request's time-out, and the wait before a retry asks again.
  void SetTimeCheckInternetConnection(double seconds) { time_check_internet_connection_ = seconds; }

  bool IsStoreUpdateRequired() const { return store_update_required_; }
  bool IsCheckingStoreUpdate() const { return checking_store_update_; }
  bool HasPendingOnlineAction() const { return pending_.has_value(); }

  // True when an update is required and the player is not in a run: the caller must not go on.
  ember::Task<bool> CheckStoreUpdateAsync();
  ember::Task<bool> CheckInternetAsync();
  // Runs `action` now when online; offline it is parked (replacing an older one) behind the notice. The
  // task ends after the action, or after parking it. An error inside the action faults the task.
  ember::Task<> ExecuteOnlineAction(ember::Lifetime owner, std::function<void()> action);
  ember::Task<> ExecuteOnlineActionAsync(ember::Lifetime owner, std::function<ember::Task<>()> action);
  // The notice's retry: waits, checks again and runs the parked action once when back online.
  void CheckInternetConnection();

  void GoToStore();
  void GoToTos();
  void GoToPrivacy();

  // From the window: the game went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

  std::string ActiveScene() const;

 protected:
  void Update() override;

 private:
  struct PendingAction {
    ember::Lifetime owner;
    std::function<ember::Task<>()> action;
  };

  ember::Task<> RetryConnection();
  ember::Task<> ResumeCheck();
  ember::Task<> Checked(ember::Task<bool> check);
  bool IsGameplayScene() const { return ActiveScene() == kGameplayScene; }
  void ShowUpdatePopup();
  void SetLoading(bool on) const;
  void OpenLink(const std::string& url) const;

  Shell shell_;
  GameServiceDataConfig config_;
  std::string app_version_ = "0.1.0";
  double time_check_internet_connection_ = 3;
  std::optional<PendingAction> pending_;
  bool checking_store_update_ = false;
  bool store_update_required_ = false;
  bool remote_version_checked_ = false;
  bool was_paused_ = false;
  std::optional<DateTime> last_store_update_check_;  // none: never, so the next lobby frame checks

  DESCRIBE(GameServiceManager, ember::Component)
};

}  // namespace emberwall
