// CanvasStartupLogin runs the automatic local login once at a time: at start-up, and again after a logout or
// an account deletion. It shows nothing of its own; what the player reads meanwhile is the loading screen's
// status line. The start-up controller holds it, shows or hides it itself (it never registers with
// UIManager) and gives it the local login to run: a task that answers true once the login succeeded and
// the first scene load began.
#pragma once

#include <functional>

#include "engine/async/task.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasStartupLogin : public UICanvas {
 public:
  using LocalGameStarter = std::function<ember::Task<bool>()>;

  // Set by the start-up controller before the first login.
  LocalGameStarter startLocalGame;

  // Ignored while a login runs; otherwise starts one without waiting for it.
  void StartAutomaticLogin();
  bool IsStartingLogin() const { return is_starting_login_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static ember::Task<> LoginFlow(ember::Ref<CanvasStartupLogin> screen);

  bool is_starting_login_ = false;

 public:
  DESCRIBE(CanvasStartupLogin, UICanvas)
};

}  // namespace emberwall
