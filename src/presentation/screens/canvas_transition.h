// CanvasTransition covers the display while the scene changes: an iris closes over the old scene, a loading
// bar with a random tip runs while the next one loads, and the iris opens over the new scene. The scene
// loader owns it (it is not a managed screen: it never registers with UIManager) and switches it on before
// the closing and the bar; the opening switches it off at its end and raises OnTransitionFinished. Whoever
// must wait for the new scene to be visible waits until IsTransitionOpening is false or for that event.
//
// The iris is two parts: tfRoot, the emblem in the middle of the cover, and tfMask, the hole in the cover
// whose scale is the hole's size. An iris value x below 0 scales the emblem by -x; from 0 up it scales the
// hole by x with the emblem gone. Every tween runs in real time, so a pause raised during the load (a card
// choice that opened as the player left the run) cannot hold the cover closed.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "presentation/movers/key_curve.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasTransition : public UICanvas {
 public:
  static ember::Event<>& OnTransitionFinished();
  // True from the start of the opening iris until it has finished.
  static bool IsTransitionOpening;

  ember::Ref<ember::Node> goContainer;
  ember::Ref<ember::ui::Slider> slider;
  ember::Ref<ember::ui::Label> txtProgress;
  ember::Ref<ember::ui::Label> txtTip;
  float loadTime = 2;  // seconds the bar takes, whatever the load takes
  ember::Ref<ember::Node> tfMask;
  ember::Ref<ember::Node> tfRoot;
  KeyCurve openCurve = EaseInOut();
  KeyCurve closeCurve = EaseInOut();
  float maxScale = 15;  // the hole's scale when the iris is fully open
  float durationOpen = 1;
  // The closing's length: the scene loader sets it to its own close duration.
  float durationCloseScene = 1;

  // The closing iris over the old scene.
  void CloseAfterDelay();
  // The loading bar and a tip.
  void StartTransition();
  // The opening iris over the new scene.
  void OpenAfterDelay();
  int Percent() const { return percent_; }
  // One value of an iris tween.
  void IrisStep(float x);
  // One value of the loading bar, 0 to 1: the percent is cut down to a whole number.
  void ShowPercent(float x);

  static KeyCurve EaseInOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideBar();

  int percent_ = 0;
  ember::Tween tween_value_;
  ember::Tween scale_mask_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasTransition, UICanvas, loadTime, openCurve, closeCurve, maxScale, durationOpen,
           durationCloseScene)
};

}  // namespace emberwall
