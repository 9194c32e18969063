// The start-up scene (template Scenes/Startup): the screens that stand above every game scene and that the
// scene handler shows and hides itself, never through UIManager: the loading screen (the title picture, the
// status line, the bar), the login, the transition cover that every later change of scene goes through, the
// busy overlay and the no-internet notice. Each operation leaves alone a screen the template left out.
//
// LobbyScene plays the lobby music; the lobby's screens come with the game manager's lobby entry.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "presentation/screens/canvas_startup_loading.h"
#include "presentation/screens/canvas_startup_login.h"
#include "presentation/screens/canvas_status_screens.h"
#include "presentation/screens/canvas_transition.h"
#include "shell/screens/canvas_notice_no_internet.h"

namespace emberwall {

class StartupScreens final : public ember::Component {
 public:
  ember::Ref<CanvasStartupLoading> canvasStartupLoading;
  ember::Ref<CanvasStartupLogin> canvasStartupLogin;
  ember::Ref<CanvasTransition> canvasTransition;
  ember::Ref<CanvasLoading> canvasLoading;
  ember::Ref<CanvasNoticeNoInternet> canvasNoticeNoInternet;

  void EnableStartupLoading(bool on);
  void EnableLoadingBar(bool on);
  void StartLoadingBar();
  void SetStatus(std::string_view text);
  std::string Status() const;
  void EnableLogin(bool on);
  void StartAutomaticLogin();
  void EnableBusy(bool on);
  void EnableNoInternet(bool on);
  // The cover shows and its iris closes over `seconds` of real time.
  void CloseTransition(float seconds);
  // The closed cover (shown if it was not) gets its loading bar and a tip.
  void StartTransition();
  // The iris opens over the new scene and the cover switches itself off.
  void OpenTransition();

  DESCRIBE(StartupScreens, ember::Component, canvasStartupLoading, canvasStartupLogin, canvasTransition,
           canvasLoading, canvasNoticeNoInternet)
};

// The lobby scene: its music.
class LobbyScene final : public ember::Component {
 public:
  DESCRIBE(LobbyScene, ember::Component)

 protected:
  void Start() override;
};

}  // namespace emberwall
