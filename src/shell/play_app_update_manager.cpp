/*
 * Asks the store service for update information, turns the answer into yes or no, and opens either
 * the update screen or the store page. The screen itself comes from outside through
 * SetUpdateScreen and sits in a function-local static, so it belongs to the process and not to one
 * instance of the manager. CheckForUpdateAsync only answers; showing the popup is a separate call.
 */
#include "shell/play_app_update_manager.h"

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "platform/links.h"
#include "platform/platform_services.h"
#include "platform/store_services.h"
#include "shell/game_service_manager.h"

namespace emberwall {
namespace {

const std::string& ApplicationIdSlot() {
  static const std::string id = "com.emberwall.game";
  return id;
}

PlayAppUpdateManager::UpdateScreen& Screen() {
  static PlayAppUpdateManager::UpdateScreen screen;
  return screen;
}

}  // namespace

void PlayAppUpdateManager::SetUpdateScreen(UpdateScreen screen) { Screen() = std::move(screen); }

const std::string& PlayAppUpdateManager::ApplicationId() { return ApplicationIdSlot(); }
std::string PlayAppUpdateManager::StoreLink() { return kStoreLinkPrefix + ApplicationId(); }

ember::Task<bool> PlayAppUpdateManager::CheckForUpdateAsync() {
  try {
    auto& store = ember::Engine::Current().Service<ember::platform::PlatformServices>().Store();
    // The wait below captures this shared pointer by value, so the record stays alive while the
    // task is suspended.
    std::shared_ptr<const ember::platform::AppUpdateInfo> info = store.RequestAppUpdateInfo();
    if (!info) throw std::runtime_error("the store gave no operation");
    bool done = co_await WaitUntilDoneOrTimeoutAsync([info] { return info->done; }, "GetAppUpdateInfo",
                                                     GET_UPDATE_INFO_TIMEOUT_SECONDS);
    // No answer in time counts as no update, and the error code and availability are read only
    // once the request is done.
    if (!done) co_return false;
    if (info->error_code != 0) {
      ember::LogError(fmt::format("Get update info failed: {0}", info->error_code));
      co_return false;
    }
    // Either value answers true; 1 or 4, for example, answers false.
    co_return info->availability == 2 || info->availability == 3;
  } catch (const ember::TaskCancelled&) {
    // Cancelling goes on to the awaiting code instead of being logged and answered as "no update".
    throw;
  } catch (const std::exception& error) {
    ember::LogError(fmt::format("Check store update failed: {0}", error.what()));
  }
  co_return false;
}

ember::Task<bool> PlayAppUpdateManager::WaitUntilDoneOrTimeoutAsync(std::function<bool()> isDone,
                                                                    std::string /*operationName*/,
                                                                    double timeoutSeconds) {
  // Racing the predicate against a game-time deadline in one wait: whichever holds first ends it, and a
  // deadline reached answers what the predicate says then.
  double deadline = Time().time + timeoutSeconds;
  // With a start at 100 s and a limit of 20 s the deadline is 120 s: done at 112 s ends the wait
  // with true, still pending at 120 s ends it with false.
  co_await ember::WaitUntil([isDone, deadline] { return isDone() || Component::Time().time >= deadline; });
  co_return isDone();
}

void PlayAppUpdateManager::ShowUpdatePopup() {
  const UpdateScreen& screen = Screen();
  // Until SetUpdateScreen has run both callbacks are empty, and the call does nothing.
  if (screen.is_open && screen.is_open()) return;
  if (screen.open) screen.open();
}

void PlayAppUpdateManager::OpenStore() {
  std::string link;
  // Find may give null when there is no service manager; the link then stays empty, as it does
  // when the settings hold no address, and the next line fills in StoreLink.
  if (GameServiceManager* services = GameServiceManager::Find()) link = services->ServiceConfig().urlStore;
  if (link.empty()) link = StoreLink();
  ember::Engine::Current().Service<ember::platform::PlatformServices>().Links().Open(link);
}

}  // namespace emberwall
