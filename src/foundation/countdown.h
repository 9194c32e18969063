// Two small timers of screens and effects. ActionByCountDown runs an action every `delayToAction` seconds of
// game time while it is active (a shop timer's refresh, a pulsing hint). DelayedAction runs one action once,
// after a delay of game time, and then removes itself; like any routine it stops with its node.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace emberwall {

class ActionByCountDown : public ember::Component {
 public:
  std::function<void()> OnEndCountDownAction;

  bool IsActive() const { return is_active_; }
  void SetIsActive(bool active) { is_active_ = active; }
  void EnableCountDown(bool enable) { is_active_ = enable; }
  void ResetCountDown() { delay_counter_ = delayToAction; }
  // The action runs on the next frame, and the count then restarts.
  void ActionImmediately() { delay_counter_ = 0; }
  // The running count is left as it is.
  void SetDelayToAction(float delay) { delayToAction = delay; }
  void CountDown() { delay_counter_ -= static_cast<float>(Time().delta); }
  // Runs the action now when active, leaving the count alone.
  void OnEndCountDown();
  float DelayCounter() const { return delay_counter_; }

  float delayToAction = 1;  // seconds between two runs
  bool resetOnEnable = true;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float delay_counter_ = 0;
  bool is_active_ = false;

  DESCRIBE(ActionByCountDown, ember::Component, delayToAction, resetOnEnable)
};

class DelayedAction : public ember::Component {
 public:
  // Runs `action` once `delay` seconds of game time have passed on `owner`'s node. A null action only waits.
  static DelayedAction& ActionWithDelay(ember::Component& owner, float delay, std::function<void()> action);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  float remaining_ = 0;
  bool waited_ = false;
  std::function<void()> action_;

  DESCRIBE(DelayedAction, ember::Component)
};

// The routine helper screens call: DelayedAction by its usual name.
class CoroutineHelper {
 public:
  static DelayedAction& ActionWithDelay(ember::Component& owner, float delay, std::function<void()> action) {
    return DelayedAction::ActionWithDelay(owner, delay, std::move(action));
  }
};

}  // namespace emberwall
