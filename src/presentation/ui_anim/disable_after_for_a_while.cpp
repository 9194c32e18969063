/*
 * Counts game time down in Update and compares the input's press count with the one last seen.
 */
#include "presentation/ui_anim/disable_after_for_a_while.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_input.h"

namespace emberwall {
namespace {

std::uint64_t PressCount() { return ember::Engine::Current().Service<ember::ui::UiInput>().PressCount(); }

}  // namespace

void DisableAfterForAWhile::OnEnable() {
  remaining_ = activeTime;
  presses_ = PressCount();  // the press that showed it does not hide it
}

void DisableAfterForAWhile::Update() {
  const std::uint64_t presses = PressCount();
  const bool pressed = presses != presses_;
  presses_ = presses;
  if (disableOnPlayerTouchScreen && pressed) {
    GetNode().SetActive(false);
    return;
  }
  // Tested before subtracting: 2 seconds at 0.5 a frame takes four updates, and the fifth hides
  // it.
  if (remaining_ <= 0) {
    GetNode().SetActive(false);
  } else {
    remaining_ -= DeltaTime();
  }
}

void DisableAfterForAWhile::OnDisable() {
  // Calls a copy, so the listener may replace or clear onDisable while it runs.
  if (std::function<void()> call = onDisable) call();
}

}  // namespace emberwall
