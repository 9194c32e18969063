/*
 * Guards entry to play and the use of the network. Update, ResumeCheck and outside callers share
 * CheckStoreUpdateAsync, where one flag keeps a single check running and another, once set, stays
 * set. Network work goes through ExecuteOnlineActionAsync, which asks CheckInternetAsync and then
 * either runs the action or leaves it in pending_ for RetryConnection to take out. The checks are
 * coroutines, so the scene and the owner can change during a wait and are read again afterwards.
 */
#include "shell/game_service_manager.h"

#include <filesystem>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/codecs.h"
#include "foundation/error_reporting.h"
#include "platform/connection_probe.h"
#include "platform/connectivity.h"
#include "platform/links.h"
#include "platform/platform_services.h"
#include "shell/game_version_gate_checker.h"
#include "shell/play_app_update_manager.h"

namespace emberwall {
namespace {

// Hides the busy overlay however the task ends.
class LoadingGuard {
 public:
  // Keeps its own copy of the callback, so replacing the shell during a wait does not change which
  // overlay is hidden.
  explicit LoadingGuard(std::function<void(bool)> enable) : enable_(std::move(enable)) {}
  ~LoadingGuard() {
    if (enable_) enable_(false);
  }

 private:
  std::function<void(bool)> enable_;
};

// The parameter is taken by value and so lives in the coroutine frame, independent of the lambda
// that passed it.
ember::Task<> RunNow(std::function<void()> action) {
  if (action) action();
  co_return;
}

}  // namespace

std::optional<GameServiceDataConfig> GameServiceDataConfig::Load(const std::string& path) {
  // The error_code overload reports a missing or unreadable path as "not a regular file" instead
  // of throwing.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) return std::nullopt;
  // The table is read into a local, so a file that fails halfway yields nothing rather than a
  // half-filled set of addresses.
  try {
    GameServiceDataConfig config;
    ember::LoadTableFile(path, config);
    return config;
  } catch (const std::exception& error) {
    ember::LogError(std::string("The game service addresses stay unset: ") + error.what());
    return std::nullopt;
  }
}

bool InternetConnectionChecker::CheckInternetConnectionOnce() {
  return ember::Engine::Current().Service<ember::platform::Connectivity>().Online();
}

std::string GameServiceManager::ActiveScene() const {
  if (shell_.active_scene) return shell_.active_scene();
  ember::Engine& engine = ember::Engine::Current();
  ember::Node& persistent = engine.Persistent();
  // Counts down from the newest scene; the test comes before the decrement takes effect, so the
  // unsigned index is safe at zero. With 3 scenes it visits 2, 1, 0, and with none the body is
  // skipped.
  for (std::size_t i = engine.SceneCount(); i-- > 0;) {
    ember::Node& scene = engine.SceneAt(i);
    if (&scene != &persistent && scene.ActiveInHierarchy() && !scene.IsDestroying()) return scene.Name();
  }
  // An empty name matches neither the lobby nor gameplay, so Update starts no check in that state.
  return {};
}

void GameServiceManager::ShowUpdatePopup() { PlayAppUpdateManager::Ins().ShowUpdatePopup(); }

void GameServiceManager::SetLoading(bool on) const {
  if (shell_.enable_loading) shell_.enable_loading(on);
}

ember::Task<bool> GameServiceManager::CheckStoreUpdateAsync() {
  // A known requirement is answered without asking anyone again. In gameplay the answer is false,
  // so a run is not interrupted.
  if (store_update_required_) {
    if (IsGameplayScene()) co_return false;
    ShowUpdatePopup();
    co_return true;
  }
  if (checking_store_update_) {
    // A second caller waits for the running check and shares its result. The scene is tested after
    // the wait because it may have changed meanwhile.
    co_await ember::WaitWhile([this] { return checking_store_update_; });
    if (store_update_required_ && !IsGameplayScene()) ShowUpdatePopup();
    co_return store_update_required_ && !IsGameplayScene();
  }
  // Set before the first wait, so that callers arriving during it join this check. The time stamp
  // marks the start, so a check that ends in an error also counts towards the interval.
  checking_store_update_ = true;
  last_store_update_check_ = DateTime::UtcNow();
  // Clears the flag on return, on an exception and when the coroutine is destroyed. Left set, it
  // would hold waiting callers for good and stop the lobby checks.
  struct ClearMark {
    bool& flag;
    ~ClearMark() { flag = false; }
  } clear{checking_store_update_};
  if (!remote_version_checked_) {
    // Marked before the wait, so the remote minimum is asked for once even if that request ends in
    // an error.
    remote_version_checked_ = true;
    bool allowed = co_await GameVersionGateChecker::CheckVersion(kMinimumVersionKey, app_version_);
    if (!allowed) {
      store_update_required_ = true;
      ErrorReportingService::WatchCrashCandidate("GameServiceManager.CheckStoreUpdateAsync",
                                                 "Remote Config minimum version blocked");
    }
  }
  // The store is asked only when the version gate has not already blocked. Its answer is stored
  // directly, so a yes stays in force for later calls.
  if (!store_update_required_) {
    store_update_required_ = co_await PlayAppUpdateManager::Ins().CheckForUpdateAsync();
    if (!store_update_required_) co_return false;
  }
  // If gameplay began during the waits, no popup appears and the answer is false, but the
  // requirement remains and Update shows the popup after the run.
  if (!IsGameplayScene()) ShowUpdatePopup();
  co_return store_update_required_ && !IsGameplayScene();
}

void GameServiceManager::Update() {
  if (store_update_required_ && !IsGameplayScene()) {
    ShowUpdatePopup();
    return;
  }
  if (checking_store_update_ || ActiveScene() != kLobbyScene) return;
  // With a stamp of 12:00:00, a frame at 12:59:59 gives 3599 and returns; one at 13:00:00 gives
  // 3600 and starts a check. No stamp means check at once.
  if (last_store_update_check_ &&
      (DateTime::UtcNow() - *last_store_update_check_).TotalSeconds() < StoreUpdateCheckInterval)
    return;
  Checked(CheckStoreUpdateAsync());
}

// Drops the bool, since Update reacts to the stored flag on the next frame rather than to this
// answer.
ember::Task<> GameServiceManager::Checked(ember::Task<bool> check) { co_await check; }

void GameServiceManager::OnApplicationPause(bool paused) {
  if (paused) {
    was_paused_ = true;
    return;
  }
  // A resume counts only after a recorded pause, so a lone "false" starts no check.
  if (!was_paused_) return;
  was_paused_ = false;
  ResumeCheck();
}

ember::Task<> GameServiceManager::ResumeCheck() {
  if (IsGameplayScene()) {
    // Forgetting the stamp makes the first lobby frame after the run check at once instead of
    // waiting out the hour.
    last_store_update_check_.reset();
    ember::LogInfo("[StoreUpdate] App resumed in gameplay; update check deferred");
    co_return;
  }
  SetLoading(true);
  // Created right after the overlay goes up, so it comes down on an error as well as at the normal
  // end. This path ignores the hourly interval.
  LoadingGuard hide(shell_.enable_loading);
  ErrorReportingService::Log("[StoreUpdate] Checking for a store update after the app resumed");
  if (co_await CheckStoreUpdateAsync())
    ember::LogInfo("[StoreUpdate] Update available after resume; gameplay is blocked");
}

ember::Task<bool> GameServiceManager::CheckInternetAsync() {
  ember::Engine& engine = ember::Engine::Current();
  if (!InternetConnectionChecker::CheckInternetConnectionOnce()) co_return false;
  if (config_.urlCheckConnection.empty()) co_return true;
  try {
    auto answer = engine.Service<ember::platform::PlatformServices>().Probe().Head(
        config_.urlCheckConnection, time_check_internet_connection_);
    // The acquire load keeps the reads of success and detail below from moving ahead of the done
    // flag.
    co_await ember::WaitUntil([answer] { return answer->done.load(std::memory_order_acquire); });
    if (!answer->success) ember::LogInfo("[StoreUpdate] Connection check failed: " + answer->detail);
    co_return answer->success;
  } catch (const ember::TaskCancelled&) {
    // Cancellation is passed on as itself. Turned into false, it would look like being offline and
    // make the caller park its action.
    throw;
  } catch (const std::exception& error) {
    ember::LogWarning(std::string("[StoreUpdate] Connection check failed: ") + error.what());
  }
  co_return false;
}

ember::Task<> GameServiceManager::ExecuteOnlineAction(ember::Lifetime owner, std::function<void()> action) {
  // Wraps the plain callback as a task, so both kinds of action share one path and one parking
  // slot.
  co_await ExecuteOnlineActionAsync(std::move(owner),
                                    [action = std::move(action)] { return RunNow(action); });
}

ember::Task<> GameServiceManager::ExecuteOnlineActionAsync(ember::Lifetime owner,
                                                           std::function<ember::Task<>()> action) {
  bool online = co_await CheckInternetAsync();
  if (online) {
    // The owner is tested after the network check, which can take seconds, so an action whose
    // owner has gone meanwhile is skipped.
    if (action && owner.Alive()) co_await action();
    co_return;
  }
  pending_ = PendingAction{std::move(owner), std::move(action)};
  if (shell_.set_startup_loading_status) shell_.set_startup_loading_status("No internet connection");
  if (shell_.enable_no_internet) shell_.enable_no_internet(true);
}

void GameServiceManager::CheckInternetConnection() { RetryConnection(); }

ember::Task<> GameServiceManager::RetryConnection() {
  bool online = false;
  {
    // This block ends before the notice changes and the parked action starts, so the guard has
    // already hidden the overlay by then.
    SetLoading(true);
    LoadingGuard hide(shell_.enable_loading);
    // Real time: a run paused behind the notice must not hold the retry for ever.
    co_await ember::DelayRealtime(time_check_internet_connection_);
    online = co_await CheckInternetAsync();
  }
  if (shell_.enable_no_internet) shell_.enable_no_internet(!online);
  if (!online || !pending_) co_return;
  // The slot is emptied before the action runs, so an action parked during that run is not wiped
  // and a second retry cannot run this one again. The reset is needed because a moved-from
  // optional still holds a value.
  PendingAction parked = std::move(*pending_);
  pending_.reset();
  if (parked.action && parked.owner.Alive()) parked.action();
}

void GameServiceManager::OpenLink(const std::string& url) const {
  if (url.empty()) {
    ember::LogWarning("[StoreUpdate] No address is configured for this link");
    return;
  }
  ember::Engine::Current().Service<ember::platform::PlatformServices>().Links().Open(url);
}

void GameServiceManager::GoToStore() {
  OpenLink(config_.urlStore.empty() ? PlayAppUpdateManager::StoreLink() : config_.urlStore);
}
void GameServiceManager::GoToTos() { OpenLink(config_.urlTos); }
void GameServiceManager::GoToPrivacy() { OpenLink(config_.urlPrivacy); }

}  // namespace emberwall
