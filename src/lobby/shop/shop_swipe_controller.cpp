/*
 * Pages a strip by shifting a target position one pageStep at a time and tweening the strip to it.
 */
#include "lobby/shop/shop_swipe_controller.h"

#include <cmath>

#include "engine/core/node.h"

namespace emberwall {

void ShopSwipeController::Setup(int max_page) {
  maxPage = max_page;
  currentPage.Set(1);
  if (!contentRect) return;
  // Recorded once: a later Setup may find the strip on another page or in mid-tween.
  if (!firstPagePos_) firstPagePos_ = contentRect->Position();
  tween_.Kill();
  targetPos_ = *firstPagePos_;
  contentRect->SetPosition(targetPos_);
}

void ShopSwipeController::Next() {
  if (currentPage.Value() >= maxPage) return;
  currentPage.Set(currentPage.Value() + 1);
  // Steps from the target, not from the strip's present position, so quick taps during a tween
  // still land on whole pages.
  targetPos_ = targetPos_ - pageStep;
  MovePage();
}

void ShopSwipeController::Previous() {
  if (currentPage.Value() <= 1) return;
  currentPage.Set(currentPage.Value() - 1);
  targetPos_ = targetPos_ + pageStep;
  MovePage();
}

void ShopSwipeController::MovePage() {
  if (!contentRect) return;
  tween_.Kill();
  tween_ = ember::MoveTo(*contentRect, targetPos_, duration, ease);
}

void ShopSwipeController::OnEndDrag(ember::Vec2 pressed, ember::Vec2 released) {
  const float dx = released.x - pressed.x;
  // A drag of exactly the threshold turns no page; the strip glides back to its target.
  if (std::fabs(dx) <= swipeThreshold) {
    MovePage();
    return;
  }
  if (dx > 0) {
    Previous();
  } else {
    Next();
  }
}

}  // namespace emberwall
