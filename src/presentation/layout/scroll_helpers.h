// Scrolling helpers of the screens: a scroll view that tells its drags, one that returns its content to the
// top, a swipe menu that snaps to the element nearest the middle of its view, and the small layout helpers
// that refresh a layout when shown or lift a node above its screen.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"

namespace ember::ui {
class Rect;
}

namespace emberwall {

// A scroll view that raises an event after its own handling of each drag's start, move and end.
class ScrollRect_WithEvent final : public ember::ui::ScrollView {
 public:
  ember::Event<>& onBeginDrag() { return m_onBeginDrag; }
  ember::Event<>& onDrag() { return m_onDrag; }
  ember::Event<>& onEndDrag() { return m_onEndDrag; }

  bool OnDragBegin(const ember::ui::PointerEvent& event) override;
  void OnDrag(const ember::ui::PointerEvent& event) override;
  void OnDragEnd(const ember::ui::PointerEvent& event) override;

 private:
  ember::Event<> m_onBeginDrag;
  ember::Event<> m_onDrag;
  ember::Event<> m_onEndDrag;

  DESCRIBE(ScrollRect_WithEvent, ember::ui::ScrollView)
};

// Brings the scroll view on its node back to the top of its content a moment after the screen shows
// (0.05 s, so that the content's layout has settled first).
class ScrollRectScrollToTop final : public ember::Component {
 public:
  bool scrollOnStart = true;
  bool scrollOnEnable = false;
  ember::Ref<ember::ui::Rect> contentTransform;

  // Nothing while its node is switched off.
  void ScrollContentToTop();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  ember::Task<void> ScrollAfterLayout();
  ember::ui::ScrollView* ScrollRect();

  ember::Ref<ember::ui::ScrollView> scroll_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(ScrollRectScrollToTop, ember::Component, scrollOnStart, scrollOnEnable)
};

// Lays its rectangle and everything under it out again as soon as it is switched on.
class RefreshLayoutGroupOnEnable final : public ember::Component {
 protected:
  void OnEnable() override;

  DESCRIBE(RefreshLayoutGroupOnEnable, ember::Component)
};

// Lifts its node above the rest of its screen (a canvas of its own, drawn at order 1) while highlighted, so
// that a pointer or a dimmed cover does not hide it; taps still reach it as before.
class HighlightByCanvasOrder final : public ember::Component {
 public:
  void EnableHighlight(bool enable);

  DESCRIBE(HighlightByCanvasOrder, ember::Component)
};

// What a swipe menu's element does when it gains or loses the focus.
class ISwipyElement {
 public:
  virtual ~ISwipyElement() = default;
  virtual void SetFocus(bool focus) = 0;
  virtual int GetIndex() const = 0;
};

// A horizontal menu of pages: when a drag ends or the scroll comes to rest, the element nearest the middle of
// the view takes the focus and the content glides (0.2 s) to put it in the middle. Next and previous wrap
// around.
class SwipyMenuScrollController final : public ember::Component {
 public:
  ember::Ref<ScrollRect_WithEvent> scrollRect;
  ember::Ref<ember::ui::Rect> contentRectTransform;
  ember::Tween scrollTween;
  std::function<void(ember::Node&)> OnElementFocus;

  int CurrentFocusIndex() const { return _currentFocusIndex; }
  std::vector<ember::Ref<ember::Node>>& ElementList() { return _elementList; }
  int TotalElement() const { return static_cast<int>(_elementList.size()); }

  void SetElementList(std::vector<ember::Ref<ember::Node>> elements);
  void FocusToElement(int index, bool move);
  void FocusNextElement();
  void FocusPreviousElement();
  void FocusFirstElement();
  // The element nearest the middle of the view (the earlier one on a tie); nothing with no elements.
  void CheckNearestThenMove(bool move);
  void OnEndScroll();
  void OnValueChanged(ember::Vec2 position);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen();
  void StopListening();
  ember::Ref<ScrollRect_WithEvent> listening_;
  // How far the content must scroll for this element to stand in the middle of the view.
  float OffsetToCentre(const ember::Node& element) const;

  int _currentFocusIndex = 0;
  std::vector<ember::Ref<ember::Node>> _elementList;

  DESCRIBE(SwipyMenuScrollController, ember::Component, scrollRect, contentRectTransform)
};

}  // namespace emberwall
