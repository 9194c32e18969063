/*
 * Moves a unit towards targetPos by its current speed times the fixed time step, landing exactly
 * on the target when it is within one step.
 */
#include "battle/enemies/move_component.h"

#include <algorithm>
#include <cmath>

#include "presentation/ui_custom_text.h"

namespace emberwall {

void MoveComponent::SetSlowMultiplier(float slow) {
  slowMultiplier = std::clamp(slow, 0.1f, 0.5f);
  // With base 2, a slow of 0.3 gives 1.4; a slow of 0.9 is clamped to 0.5 and gives 1.
  currentMoveSpeed = (1 - slowMultiplier) * baseMoveSpeed;
}

void MoveByWalkComponent::Move() {
  if (!isMoving) return;
  const float step = currentMoveSpeed * FixedDeltaTime();
  const ember::Vec2 position = WorldPosition();
  const ember::Vec2 delta = targetPos - position;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // Already on the target; the division below needs a distance above zero.
  if (distance == 0) return;
  if (step >= 0 && distance <= step) {
    SetWorldPosition(targetPos);
    return;
  }
  SetWorldPosition(position + delta / distance * step);
}

void EnemyMoveByWalkComponent::Move() {
  if (!isMoving) return;
  const float step = currentMoveSpeed * FixedDeltaTime();
  ember::Vec2 position = WorldPosition();
  const float remaining = targetPos.y - position.y;
  if (std::abs(remaining) <= step) {
    position.y = targetPos.y;
  } else {
    position.y += remaining >= 0 ? step : -step;
  }
  SetWorldPosition(position);
}

}  // namespace emberwall
