// The pause screen of a run: five setting toggles (effects, damage numbers, vibration, music, sound
// effects), resume, and leave, which abandons the run without rewards and goes back to the lobby. A toggle
// is on while its feature is off.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Toggle;
}  // namespace ember::ui

namespace emberwall {

class CanvasInGamePause final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnResume, btnLeave;
  ember::Ref<ember::ui::Toggle> toggleEffect, toggleDamageText, toggleVibration, toggleMusic, toggleSfx;

  void OnInit() override;
  // Back resumes, as the resume button does.
  void BackKey() override { OnClickResume(); }
  void OnClickResume();
  void OnClickLeave();
  void OnToggleEffect(bool on);
  void OnToggleDamageText(bool on);
  void OnToggleVibration(bool on);
  void OnToggleMusic(bool on);
  void OnToggleSfx(bool on);
  void TrackLevelLeaveAnalytics();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInGamePause, UICanvas)
};

}  // namespace emberwall
