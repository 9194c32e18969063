// The gameplay tutorials' marks on the battlefield: a highlight with a hand over a board cell (taps outside
// its hole are blocked), a tap catcher over that hole, a looping drag gesture between two cells and a growing
// arrow between two battlefield points. Positions are battlefield points, shown through the main camera.
#pragma once

#include <functional>

#include "config/tutorial_rows.h"
#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasTutorialHighlightWorldSpace : public UICanvas {
 public:
  ember::Ref<ember::Node> goHighlight;
  ember::Ref<ember::Node> goHand;
  ember::Ref<ember::ui::Rect> rectTfHighlight;
  ember::Ref<ember::ui::Rect> rectTfHandDrag;
  ember::Ref<ember::ui::Button> btnNext;
  ember::Ref<ember::ui::Rect> rectTfHand;
  ember::Ref<ember::ui::Rect> rectTfArrow;
  float duration = 0.8f;   // seconds of one drag or arrow growth
  float interval = 0.4f;   // pause after each
  float loopDelay = 0.5f;  // pause before each

  // The highlight and the hand on the point, sized by the phase's row (1 x 1 without one).
  void HighlightObject(ember::Vec2 pos, ETutorialSession phase);
  void EnableHighlight(bool enable);
  void EnableHandPoint(bool enable, ember::Vec2 pos);
  void EnableButtonNext(bool enable);
  // Adds `action` to the tap catcher, kept while `owner` lives.
  void AssignButtonNextListener(ember::Lifetime owner, std::function<void()> action);
  void ClearButtonListeners();
  void EnableHandDrag(bool enable);
  void ShowHandDrag(ember::Vec2 from, ember::Vec2 to);
  void EnableArrow(bool enable);
  void ShowArrow(ember::Vec2 fromWorld, ember::Vec2 toWorld);
  void CloseDirectly() override;

  DESCRIBE(CanvasTutorialHighlightWorldSpace, UICanvas, goHighlight, goHand, rectTfHighlight, rectTfHandDrag,
           btnNext, rectTfHand, rectTfArrow, duration, interval, loopDelay)

 protected:
  void OnDestroy() override;

 private:
  void KillLoops();

  ember::Tween _seqHandDrag;
  ember::Tween _seqArrow;
};

}  // namespace emberwall
