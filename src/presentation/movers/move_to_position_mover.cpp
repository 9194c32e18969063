/*
 * Steps the node towards the target by speed times frame time, measuring the remaining way afresh
 * each tick, and finishes on the tick whose step covers it.
 */
#include "presentation/movers/move_to_position_mover.h"

#include <cmath>

#include "engine/core/node.h"
#include "presentation/movers/path_math.h"

namespace emberwall {

MoveToPositionMover::MoveToPositionMover(ember::Node& transform, float speed, ember::Vec2 target_position,
                                         std::function<void()> on_reach_target)
    : transform_(transform),
      target_position_(target_position),
      speed_(speed),
      on_reach_target_(std::move(on_reach_target)) {}

void MoveToPositionMover::Tick(float deltaTime) {
  ember::Node* node = transform_.Get();
  if (is_paused_ || !node) return;
  const ember::Vec2 position = node->WorldPosition();
  const ember::Vec2 delta = target_position_ - position;
  const float step = speed_ * deltaTime;
  // With 0.3 left and a step of 0.5 the node lands on the target instead of passing it.
  if (std::hypot(delta.x, delta.y) > step) {
    node->SetWorldPosition(position + NormalizedOrZero(delta) * step);
    return;
  }
  node->SetWorldPosition(target_position_);
  // Paused before the action runs, so the action already finds the mover stopped.
  is_paused_ = true;
  // The action may replace or release this mover: nothing of it is touched after the call.
  if (std::function<void()> on_reach = on_reach_target_) on_reach();
}

}  // namespace emberwall
