/*
 * Moves a projectile along the straight line from start to goal and adds a curve's height on top.
 * Launch stores the flight and resets its clock; Move then advances the clock frame by frame and
 * ends the flight once the total time is used up.
 */
#include "presentation/projectiles/parabolic_projectile.h"

#include <algorithm>

#include "presentation/movers/path_math.h"

namespace emberwall {

void ParabolicProjectile::Launch(ember::Vec2 start, ember::Node& new_target, float new_duration,
                                 float new_speed_factor) {
  target = new_target;
  Launch(start, new_target.WorldPosition(), new_duration, new_speed_factor);
}

void ParabolicProjectile::Launch(ember::Vec2 start, ember::Vec2 new_target_position, float new_duration,
                                 float new_speed_factor) {
  start_pos_ = start;
  targetPosition = new_target_position;
  duration = new_duration;
  speedFactor = new_speed_factor;
  elapsed_time_ = 0;
  is_moving_ = true;
}

void ParabolicProjectile::Move(float deltaTime) {
  const float total = duration * speedFactor;
  // A total of 0 stops here, before the division below. With duration 2 and factor 0.5, the total
  // is 1 second.
  if (elapsed_time_ >= total) {
    is_moving_ = false;
    return;
  }
  elapsed_time_ += deltaTime;
  const float t = elapsed_time_ / total;
  height_ = heightCurve.Evaluate(t);
  const ember::Vec2 previous = WorldPosition();
  // The clamp keeps a last frame that overshoots the total from carrying the base point past the
  // goal.
  next_pos_ =
      start_pos_ + std::clamp(t, 0.0f, 1.0f) * (targetPosition - start_pos_) + ember::Vec2{0, height_};
  SetWorldPosition(next_pos_);
  const ember::Vec2 step = NormalizedOrZero(next_pos_ - previous);
  if (rotateTowardsTarget && step != ember::Vec2{0, 0}) SetRotation(AngleOf(step));
}

}  // namespace emberwall
