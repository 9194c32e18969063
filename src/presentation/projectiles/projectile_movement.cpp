/*
 * Steps a projectile by frame time x speed x curve value, where the curve is read at the progress
 * that TimeManagement returns as it advances the clock.
 */
#include "presentation/projectiles/projectile_movement.h"

#include "presentation/movers/path_math.h"

namespace emberwall {

float ProjectileMovement::TimeManagement() {
  currentTime += DeltaTime();
  // A duration of 0 or less counts as finished, which also avoids dividing by it.
  return duration > 0 ? currentTime / duration : 1;
}

void ProjectileMovement::MoveToTarget(ember::Node& target, float speed) {
  const float step = DeltaTime() * speed * speedCurve.Evaluate(TimeManagement());
  const ember::Vec2 goal = target.WorldPosition();
  SetWorldPosition(MoveTowards(WorldPosition(), goal, step));
  const ember::Vec2 to_target = goal - WorldPosition();
  // The angle is measured from the right axis, so a target straight above gives 90 - 90 = 0. On
  // the target there is no direction left, and the rotation stays.
  if (Length(to_target) > kPathEpsilon) SetRotation(AngleOf(to_target) - 90);
}

void ProjectileMovement::MoveToTarget(ember::Vec2 direction, float speed) {
  const float step = DeltaTime() * speed * speedCurve.Evaluate(TimeManagement());
  SetWorldPosition(MoveTowards(WorldPosition(), WorldPosition() + direction, step));
  if (speedCurve.Evaluate(TimeManagement()) <= 0) GetNode().Destroy();
}

}  // namespace emberwall
