// The start-up scene's own screens (template Scenes/Startup): the loading screen with its status line and a
// bar that fills over loadTime seconds of real time, the login panel, the transition cover, the busy overlay
// and the no-internet notice. The scene handler switches them through these operations. The cover fades in
// real time, so a pause raised while it is closed cannot hold it.
//
// LobbyScene plays the lobby music; the lobby's screens come with the game manager's lobby entry.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace emberwall {

class StartupScreens final : public ember::Component {
 public:
  ember::Ref<ember::Node> StartupLoading;
  ember::Ref<ember::Node> StartupLogin;
  ember::Ref<ember::Node> Transition;
  ember::Ref<ember::Node> CanvasLoading;
  ember::Ref<ember::Node> CanvasNoticeNoInternet;
  ember::Ref<ember::Node> goLoadingBar;
  ember::Ref<ember::ui::BarFill> bar;
  ember::Ref<ember::ui::Label> txtStatus;
  ember::Ref<ember::ui::Label> txtVersion;
  float loadTime = 2;  // seconds of real time the bar takes, whatever the load takes

  void EnableStartupLoading(bool on);
  void ShowLoadingBar(bool on);
  void SetStatus(std::string_view text);
  void SetVersion(std::string_view version);
  void EnableLogin(bool on);
  void EnableBusy(bool on);
  void EnableNoInternet(bool on);
  // The cover shows and darkens over `seconds`; opening fades it away and then hides it.
  void CloseCover(double seconds);
  void OpenCover(double seconds);
  bool CoverShown() const;
  std::string Status() const;

  DESCRIBE(StartupScreens, ember::Component, StartupLoading, StartupLogin, Transition, CanvasLoading,
           CanvasNoticeNoInternet, goLoadingBar, bar, txtStatus, txtVersion, loadTime)

 private:
  void Fade(float to, double seconds, bool hide_at_end);
  ember::Tween cover_tween_;
  ember::Tween bar_tween_;
};

// The lobby scene: its music.
class LobbyScene final : public ember::Component {
 public:
  DESCRIBE(LobbyScene, ember::Component)

 protected:
  void Start() override;
};

}  // namespace emberwall
