/*
 * SetMoveValue fixes both ends, then Move places the object by elapsed time until it lands and
 * clears the flag.
 */
#include "presentation/projectiles/parabolic_movement.h"

#include <algorithm>

#include "presentation/movers/path_math.h"

namespace emberwall {

void ParabolicMovement::SetMoveValue() {
  start_pos_ = WorldPosition();
  last_position_ = start_pos_;
  // Without a live target the previous end point stays.
  if (ember::Node* node = target.Get()) end_pos_ = node->WorldPosition();
}

void ParabolicMovement::Move(float deltaTime) {
  elapsed_time_ += deltaTime;
  const float u = totalDuration > 0 ? elapsed_time_ / totalDuration : 1;
  if (u >= 1) {
    SetWorldPosition(end_pos_);
    isMoving = false;
    return;
  }
  const float s = std::min(u * u, 1.0f);
  const float arc = 2 * u - 1;
  // At a quarter of the time, the object is 0.0625 along and 0.75 of `height` up.
  new_pos_ = start_pos_ + s * (end_pos_ - start_pos_) + ember::Vec2{0, height * (1 - arc * arc)};
  current_position_ = new_pos_;
  SetWorldPosition(new_pos_);
  direction_ = NormalizedOrZero(new_pos_ - last_position_);
  if (direction_ != ember::Vec2{0, 0}) SetRotation(AngleOf(direction_));
  last_position_ = new_pos_;
}

}  // namespace emberwall
