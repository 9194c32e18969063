// Tells the chapter map when the player starts dragging it (once the finger has moved dragThreshold screen
// pixels from where it went down) and when that drag ends. It watches the pointer rather than taking it, so
// the scroll view underneath still moves the map.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIScrollSnap : public UIComponent {
 public:
  ember::Event<> OnDragStarted;
  ember::Event<> OnDragEnded;
  float dragThreshold = 30;  // screen pixels

  // The pointer's path as the engine reports it, in window pixels.
  void OnPointerDown(ember::Vec2 position);
  void OnDrag(ember::Vec2 position);
  void OnEndDrag();
  bool IsDragStarted() const { return dragStarted_; }

  DESCRIBE(UIScrollSnap, UIComponent, dragThreshold)

 protected:
  void Update() override;

 private:
  bool PressedOnMe() const;

  ember::Vec2 pointerDown_{0, 0};
  bool dragStarted_ = false;
  bool held_ = false;
  std::uint64_t presses_ = 0;
};

}  // namespace emberwall
