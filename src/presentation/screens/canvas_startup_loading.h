// CanvasStartupLoading is the first thing the player sees: the app's version, one status line that the
// start-up controller sets at each stage, a localised "loading" label and a bar that fills over loadTime
// seconds of real time whatever the start-up takes. The start-up controller holds it and shows or hides it
// itself; it is not a managed screen and never registers with UIManager.
//
// The percent line follows the bar; the localised label keeps the percent it was last given by
// ResetLoading(). Every operation leaves alone an element that the template left out or that is gone.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

class CanvasStartupLoading : public UICanvas {
 public:
  ember::Ref<ember::Node> goLoadingBar;
  ember::Ref<LocalizeStringEvent> lseLoading;
  ember::Ref<ember::ui::Label> txtLoading;
  ember::Ref<ember::ui::Label> txtStatus;
  ember::Ref<ember::ui::Label> txtPercent;
  ember::Ref<ember::ui::Label> txtVersion;
  ember::Ref<ember::ui::Slider> slider;
  float loadTime = 2;  // seconds of real time

  // The version shown; the start-up sets it from the build before the screen wakes.
  static std::string& AppVersion();

  // Keeps the start-up's status and shows it in the player's words.
  void SetStatusText(const std::string& text);
  const std::string& StatusText() const { return status_; }
  void SetupVersion();
  void ResetLoading();
  void UpdateLocalization();
  void UpdateLabelText(const std::string& value);
  void UpdateTextLoading();
  // Shows the bar and fills it; ignored while a fill runs.
  void StartLoadingBar();
  // Shows (and resets) or hides the bar; a running fill goes on.
  void EnableLoadingBar(bool enable);
  // Completes on the first frame at which no fill runs or the screen is gone.
  ember::Task<> WaitLoadingComplete();

  bool LoadingRunning() const { return loading_running_; }
  int Percent() const { return percent_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static ember::Task<> Fill(ember::Ref<CanvasStartupLoading> screen);
  static ember::Task<> SetUpWhenTextsReady(ember::Ref<CanvasStartupLoading> screen);

  int percent_ = 0;
  std::string status_;
  bool loading_running_ = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasStartupLoading, UICanvas, loadTime)
};

}  // namespace emberwall
