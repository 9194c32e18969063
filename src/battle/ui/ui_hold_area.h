// A patch of screen that reports a finger going down on it and coming up again: the card choice's "hold to
// look at the battle" button uses it to fade the whole screen out while it is held.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_input.h"

namespace emberwall {

class UIHoldArea final : public ember::ui::PointerTarget {
 public:
  ember::Event<> onPress;
  ember::Event<> onRelease;

  bool IsHeld() const { return held_; }

  bool OnPointerDown(const ember::ui::PointerEvent&) override {
    held_ = true;
    onPress.Invoke();
    return true;
  }
  void OnPointerUp(const ember::ui::PointerEvent&) override { Release(); }

 protected:
  // A hold that ends because the area goes away still lets go.
  void OnDisable() override { Release(); }

 private:
  void Release() {
    if (!held_) return;
    held_ = false;
    onRelease.Invoke();
  }

  bool held_ = false;

  DESCRIBE(UIHoldArea, ember::ui::PointerTarget)
};

}  // namespace emberwall
