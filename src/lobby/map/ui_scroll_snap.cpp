/*
 * Polls the pointer in Update and turns it into press, drag and release, raising OnDragStarted at
 * most once per press and OnDragEnded only after a started drag.
 */
#include "lobby/map/ui_scroll_snap.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/ui_input.h"

namespace emberwall {

void UIScrollSnap::OnPointerDown(ember::Vec2 position) {
  pointerDown_ = position;
  dragStarted_ = false;
}

void UIScrollSnap::OnDrag(ember::Vec2 position) {
  if (dragStarted_) return;
  // At the default threshold, a move from (0, 0) to (18, 24) measures exactly 30 and already
  // counts as a drag.
  if (std::hypot(position.x - pointerDown_.x, position.y - pointerDown_.y) < dragThreshold) return;
  dragStarted_ = true;
  OnDragStarted.Invoke();
}

void UIScrollSnap::OnEndDrag() {
  if (!dragStarted_) return;
  dragStarted_ = false;
  OnDragEnded.Invoke();
}

bool UIScrollSnap::PressedOnMe() const {
  const auto& input = ember::Engine::Current().Service<ember::ui::UiInput>();
  const ember::ui::PointerTarget* pressed = input.Pressed();
  // Walks up from the pressed target, so a press on a descendant counts as well.
  for (const ember::Node* node = pressed ? &pressed->GetNode() : nullptr; node; node = node->Parent()) {
    if (node == &GetNode()) return true;
  }
  return false;
}

void UIScrollSnap::Update() {
  const auto& input = ember::Engine::Current().Service<ember::ui::UiInput>();
  const ember::Vec2 pointer = input.PointerWindowPosition();
  // Comparing counts reveals a new press even when the release before it fell between two updates.
  if (input.PressCount() != presses_) {
    presses_ = input.PressCount();
    held_ = PressedOnMe();
    if (held_) OnPointerDown(pointer);
  }
  if (!held_) return;
  if (input.PointerHeld()) {
    OnDrag(pointer);
    return;
  }
  held_ = false;
  OnEndDrag();
}

}  // namespace emberwall
