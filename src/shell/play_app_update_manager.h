// PlayAppUpdateManager asks the app store whether a newer version of the game is offered, waiting at most
// 20 s for its answer, and shows the update screen whose one button opens the store page. A store that is
// missing, slow or failing never blocks the player: every failure answers "no update".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

class PlayAppUpdateManager : public Singleton<PlayAppUpdateManager> {
 public:
  static constexpr double GET_UPDATE_INFO_TIMEOUT_SECONDS = 20;  // of game time
  static constexpr const char* kStoreLinkPrefix = "market://details?id=";

  // The update screen, as the screens are built; kept for the process, across scene loads.
  struct UpdateScreen {
    std::function<bool()> is_open;
    std::function<void()> open;
  };
  static void SetUpdateScreen(UpdateScreen screen);

  // True when the store offers an update or one is already under way.
  ember::Task<bool> CheckForUpdateAsync();
  // Whether `isDone` holds, waiting at most `timeoutSeconds` of game time. `operationName` only names
  // what is waited on.
  ember::Task<bool> WaitUntilDoneOrTimeoutAsync(std::function<bool()> isDone, std::string operationName,
                                                double timeoutSeconds);
  // Opens the update screen unless it is open.
  void ShowUpdatePopup();
  // The update screen's button: the store page of the service settings when it has one, else the store's
  // own link, which the desktop refuses to hand on.
  static void OpenStore();
  static std::string StoreLink();

  static const std::string& ApplicationId();

  DESCRIBE(PlayAppUpdateManager, ember::Component)
};

}  // namespace emberwall
