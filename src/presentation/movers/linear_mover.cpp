/*
 * Adds direction times speed times frame time to the node's position at each tick.
 */
#include "presentation/movers/linear_mover.h"

#include "engine/core/node.h"
#include "presentation/movers/path_math.h"

namespace emberwall {

void LinearMover::Init(ember::Node& transform, float speed, ember::Vec2 direction) {
  transform_ = transform;
  speed_ = speed;
  // Unit length leaves the pace to `speed`: (3, 4) at speed 10 moves 6 across and 8 up per second.
  direction_ = NormalizedOrZero(direction);
}

void LinearMover::Tick(float deltaTime) {
  ember::Node* node = transform_.Get();
  if (is_paused_ || !node) return;
  node->SetWorldPosition(node->WorldPosition() + direction_ * speed_ * deltaTime);
}

}  // namespace emberwall
