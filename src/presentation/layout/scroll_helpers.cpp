/*
 * Drives scrolling by events: drag handlers let the scroll view do its own work and then raise an
 * event, which the swipe menu answers by finding the element nearest the view's middle. The menu
 * hooks itself to its view while enabled, keeps the view it hooked in `listening_`, and shares one
 * tween between glides. Focus changes go through `FocusToElement`, with or without a glide. The
 * other components act on the parts of their own node: a delayed return to the top, a layout
 * rebuild, a canvas of its own.
 */
#include "presentation/layout/scroll_helpers.h"

#include <cmath>
#include <limits>

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace emberwall {

// The event is raised whether or not the view took the drag; the result passes back unchanged.
bool ScrollRect_WithEvent::OnDragBegin(const ember::ui::PointerEvent& event) {
  bool taken = ScrollView::OnDragBegin(event);
  m_onBeginDrag.Invoke();
  return taken;
}

void ScrollRect_WithEvent::OnDrag(const ember::ui::PointerEvent& event) {
  ScrollView::OnDrag(event);
  m_onDrag.Invoke();
}

// The swipe menu's snap runs from this event, after the view's own end handling, so its
// StopMovement also cancels a fling begun there.
void ScrollRect_WithEvent::OnDragEnd(const ember::ui::PointerEvent& event) {
  ScrollView::OnDragEnd(event);
  m_onEndDrag.Invoke();
}

// Added outside the DESCRIBE list so that the field can be marked optional.
void ScrollRectScrollToTop::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ScrollRectScrollToTop::contentTransform>(
      "contentTransform", /*optional=*/true));
}

void ScrollRectScrollToTop::Start() {
  if (scrollOnStart) ScrollContentToTop();
}

void ScrollRectScrollToTop::OnEnable() {
  if (scrollOnEnable) ScrollContentToTop();
}

// Looked up on first use and again if the kept reference is empty; null when the node has no
// scroll view.
ember::ui::ScrollView* ScrollRectScrollToTop::ScrollRect() {
  if (!scroll_) scroll_ = GetComponent<ember::ui::ScrollView>();
  return scroll_.Get();
}

void ScrollRectScrollToTop::ScrollContentToTop() {
  if (!GetNode().ActiveInHierarchy()) return;
  ScrollAfterLayout();
}

ember::Task<void> ScrollRectScrollToTop::ScrollAfterLayout() {
  // The view is looked up only after the wait, so one added or removed meanwhile is handled.
  co_await ember::Delay(0.05);
  // The view hangs its content from its top, so the top is scroll position 0 down; across stays.
  if (ember::ui::ScrollView* view = ScrollRect()) {
    view->StopMovement();
    view->SetPosition({view->Position().x, 0});
  }
}

void RefreshLayoutGroupOnEnable::OnEnable() {
  if (ember::ui::Rect* rect = GetComponent<ember::ui::Rect>()) rect->Rebuild();
}

// Enabling twice reuses the canvas, and disabling without one does nothing. Disabling removes the
// canvas found on the node.
void HighlightByCanvasOrder::EnableHighlight(bool enable) {
  ember::ui::Canvas* canvas = GetComponent<ember::ui::Canvas>();
  if (enable) {
    if (!canvas) canvas = &GetNode().AddComponent<ember::ui::Canvas>();
    canvas->order = 1;
  } else if (canvas) {
    canvas->order = 0;
    canvas->Destroy();
  }
}

void SwipyMenuScrollController::Listen() {
  // OnEnable and Start both come here; this test keeps the second call from adding the handlers
  // twice.
  if (listening_ == scrollRect) return;
  StopListening();
  if (ScrollRect_WithEvent* view = scrollRect.Get()) {
    view->onEndDrag().Add(*this, &SwipyMenuScrollController::OnEndScroll);
    view->onScrolled.Add(*this, &SwipyMenuScrollController::OnValueChanged);
    // Kept apart from `scrollRect`, so that the handlers come off the view they were put on even
    // if `scrollRect` has been pointed elsewhere since.
    listening_ = scrollRect;
  }
}

void SwipyMenuScrollController::StopListening() {
  if (ScrollRect_WithEvent* view = listening_.Get()) {
    view->onEndDrag().Remove(*this, &SwipyMenuScrollController::OnEndScroll);
    view->onScrolled.Remove(*this, &SwipyMenuScrollController::OnValueChanged);
  }
  listening_ = {};
}

// A menu made in code gets its view after it was switched on: it starts listening on its first frame.
void SwipyMenuScrollController::OnEnable() { Listen(); }
void SwipyMenuScrollController::Start() { Listen(); }

void SwipyMenuScrollController::OnDisable() {
  StopListening();
  scrollTween.Kill();
}

void SwipyMenuScrollController::OnDestroy() { scrollTween.Kill(); }

// Replaces the list only: the focus index stays, and no element hears of a focus until the next
// FocusToElement.
void SwipyMenuScrollController::SetElementList(std::vector<ember::Ref<ember::Node>> elements) {
  _elementList = std::move(elements);
}

// Positive when the element stands right of the middle: element centre 900 and view centre 540
// give 360, so a view at position 400 must go to 760. A missing rectangle or view gives 0.
float SwipyMenuScrollController::OffsetToCentre(const ember::Node& element) const {
  const ember::ui::Rect* rect = element.GetComponent<ember::ui::Rect>();
  const ember::ui::ScrollView* view = scrollRect.Get();
  if (!rect || !view) return 0;
  const ember::ui::Rect* view_rect = view->GetComponent<ember::ui::Rect>();
  if (!view_rect) return 0;
  return rect->UiBounds().Centre().x - view_rect->UiBounds().Centre().x;
}

void SwipyMenuScrollController::FocusToElement(int index, bool move) {
  // A bad index or a vanished element leaves the focus and a running glide as they were.
  if (index < 0 || index >= TotalElement() || !_elementList[static_cast<std::size_t>(index)]) return;
  ember::Node& element = *_elementList[static_cast<std::size_t>(index)];
  if (move) {
    // The old glide ends before the position is read, so a new one starts from where the content
    // stands now.
    scrollTween.Kill();
    if (ScrollRect_WithEvent* view = scrollRect.Get()) {
      view->StopMovement();
      float from = view->Position().x;
      float to = from + OffsetToCentre(element);
      // The glide holds a reference and checks it at each step, since the view can go before the
      // tween ends. The vertical position is read afresh, so only x is driven.
      ember::Ref<ScrollRect_WithEvent> target = view;
      scrollTween = ember::TweenFloat(ember::Lifetime(*this), from, to, 0.2, [target](float x) {
                      if (target) target->SetPosition({x, target->Position().y});
                    }).SetEase(ember::Ease::Linear);
    }
  }
  // Every listed element loses the focus first, the chosen one included, so refocusing the same
  // element gives it false and then true.
  for (const ember::Ref<ember::Node>& listed : _elementList) {
    if (!listed) continue;
    for (std::size_t i = 0; i < listed->ComponentCount(); ++i) {
      if (auto* swipy = dynamic_cast<ISwipyElement*>(&listed->ComponentAt(i))) swipy->SetFocus(false);
    }
  }
  for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
    if (auto* swipy = dynamic_cast<ISwipyElement*>(&element.ComponentAt(i))) swipy->SetFocus(true);
  }
  // Stored before the callback, so a handler that reads CurrentFocusIndex sees the new index.
  _currentFocusIndex = index;
  if (OnElementFocus) OnElementFocus(element);
}

void SwipyMenuScrollController::FocusNextElement() {
  if (_elementList.empty()) return;
  // With three elements, index 2 gives 3, which is past the end, so the focus goes to 0.
  FocusToElement(_currentFocusIndex + 1 >= TotalElement() ? 0 : _currentFocusIndex + 1, true);
}

void SwipyMenuScrollController::FocusPreviousElement() {
  if (_elementList.empty()) return;
  // With three elements, index 0 gives -1, so the focus goes to 2.
  FocusToElement(_currentFocusIndex - 1 < 0 ? TotalElement() - 1 : _currentFocusIndex - 1, true);
}

void SwipyMenuScrollController::FocusFirstElement() { FocusToElement(0, true); }

void SwipyMenuScrollController::CheckNearestThenMove(bool move) {
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < TotalElement(); ++i) {
    const ember::Ref<ember::Node>& element = _elementList[static_cast<std::size_t>(i)];
    if (!element) continue;
    float distance = std::fabs(OffsetToCentre(*element));
    // Strictly less keeps the earlier element on a tie. Offsets of -300, 40 and 380 pick index 1.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (nearest >= 0) FocusToElement(nearest, move);
}

void SwipyMenuScrollController::OnEndScroll() { CheckNearestThenMove(true); }

void SwipyMenuScrollController::OnValueChanged(ember::Vec2) {
  // Our own glide moves the view too: it must not restart itself.
  if (scrollTween.Active()) return;
  ScrollRect_WithEvent* view = scrollRect.Get();
  if (!view) return;
  // Under the finger the focus follows without moving anything.
  if (view->Dragging()) {
    CheckNearestThenMove(false);
    return;
  }
  ember::Vec2 velocity = view->Velocity();
  // A speed of 0.1 or less counts as rest: velocity (0.03, 0.04) has speed 0.05, so the menu
  // snaps. Above that the focus follows the coasting content without a glide to cut it short.
  if (std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y) <= 0.1f) {
    view->StopMovement();
    CheckNearestThenMove(true);
  } else {
    CheckNearestThenMove(false);
  }
}

}  // namespace emberwall
