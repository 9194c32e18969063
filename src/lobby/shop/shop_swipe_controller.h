// Turns a horizontal strip of cells into pages that move one at a time, by the previous and next buttons or
// by a horizontal swipe on the strip. The paged sectors of the shop set the page count, bind their two
// buttons and follow `currentPage`.
#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/property.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ShopSwipeController : public CachedBehaviour {
 public:
  ember::Property<int> currentPage{1};  // from 1
  int maxPage = 1;
  float swipeThreshold = 50;   // screen units a drag must pass to turn a page
  ember::Vec2 pageStep{0, 0};  // one page's width
  ember::Ref<ember::Node> contentRect;
  float duration = 0.25f;
  ember::Ease ease = ember::Ease::OutQuad;

  // Back to page 1, where the strip first rested, however far a previous build had moved it.
  void Setup(int max_page);
  void Next();
  void Previous();
  // Moves the strip to the current page's resting place.
  void MovePage();
  // A drag on the strip from `pressed` to `released`, in screen units.
  void OnEndDrag(ember::Vec2 pressed, ember::Vec2 released);
  ember::Vec2 TargetPosition() const { return targetPos_; }

  DESCRIBE(ShopSwipeController, CachedBehaviour, maxPage, swipeThreshold, pageStep, contentRect, duration)

 private:
  std::optional<ember::Vec2> firstPagePos_;
  ember::Vec2 targetPos_{0, 0};
  ember::Tween tween_;
};

}  // namespace emberwall
