#include "foundation/countdown.h"

namespace emberwall {

void ActionByCountDown::OnEndCountDown() {
  if (is_active_ && OnEndCountDownAction) OnEndCountDownAction();
}

void ActionByCountDown::OnEnable() {
  if (resetOnEnable) delay_counter_ = delayToAction;
}

// The count is checked before it is lowered, so a count that reaches 0 runs the action on the next frame.
void ActionByCountDown::Update() {
  if (!is_active_) return;
  if (delay_counter_ <= 0) {
    delay_counter_ = delayToAction;
    if (OnEndCountDownAction) OnEndCountDownAction();
  } else {
    CountDown();
  }
}

DelayedAction& DelayedAction::ActionWithDelay(ember::Component& owner, float delay,
                                              std::function<void()> action) {
  DelayedAction& routine = owner.GetNode().AddComponent<DelayedAction>();
  routine.remaining_ = delay;
  routine.action_ = std::move(action);
  return routine;
}

// The wait is one step and the action the next, as a routine's two steps.
void DelayedAction::Update() {
  if (!waited_) {
    remaining_ -= static_cast<float>(Time().delta);
    if (remaining_ <= 0) waited_ = true;
    return;
  }
  std::function<void()> action = std::move(action_);
  action_ = nullptr;
  Destroy();
  if (action) action();
}

// A routine does not survive its node being switched off.
void DelayedAction::OnDisable() {
  action_ = nullptr;
  Destroy();
}

}  // namespace emberwall
