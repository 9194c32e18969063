/*
 * Moves the node along a straight line with a sideways bend added, one step per frame. A launch
 * clears the flight time and both flags; Move then works out progress from that time, places the
 * node and raises the arrival and end calls. A node target is read again each step, so the path
 * bends after it as it moves. `Curve` flies the same shape as a task with its own clock, apart
 * from Move's state.
 */
#include "presentation/movers/arc_movement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "foundation/random_draw.h"
#include "presentation/movers/path_math.h"

namespace emberwall {
namespace {

// The bend's magnitude with a random sign: 1 keeps it positive.
float RandomSign(float value) { return RandomInt(0, 2) == 1 ? std::fabs(value) : -std::fabs(value); }

}  // namespace

void ArcMovement::OnEnable() {
  // The sign is drawn from the magnitude at each enable, so earlier flips do not matter.
  if (flipXToZero) maxHeightX = RandomSign(maxHeightX);
  if (flipYToZero) maxHeightY = RandomSign(maxHeightY);
  if (moveDuration <= 0) {
    ember::LogError(GetNode().Path() + ": ArcMovement.moveDuration: expected seconds above 0, found " +
                    std::to_string(moveDuration) + "; the flight lands at once");
  }
  cached_time_past_ = moveDuration;  // idle until launched
}

void ArcMovement::Launch(ember::Vec2 startPos, ember::Vec2 endPos) {
  cached_time_past_ = 0;
  // Without this TargetPoint would go on following the node of an earlier launch.
  Target.Reset();
  target_pos_ = endPos;
  SetWorldPosition(startPos);
  cached_start_pos_ = startPos;
  flagTriggerTarget = false;
  flagEndFly = false;
}

void ArcMovement::Launch(ember::Vec2 startPos, ember::Node& target) {
  cached_time_past_ = 0;
  Target = target;
  SetWorldPosition(startPos);
  cached_start_pos_ = startPos;
  flagTriggerTarget = false;
  flagEndFly = false;
}

void ArcMovement::SetLaunchValue(ember::Vec2 startPos, ember::Vec2 endPos, bool isModifiedBySlowFactor) {
  SetLaunchValue(startPos, endPos, 0.0f);
  // Set last, because the other overload leaves the flag alone.
  is_modified_by_slow_factor_ = isModifiedBySlowFactor;
}

void ArcMovement::SetLaunchValue(ember::Vec2 startPos, ember::Vec2 endPos, float /*slowFactor*/) {
  maxHeightY = RandomReal(minRange, maxRange);
  // From x 2 to x 8 the bend is 3, so at half progress with curve value 1 the node stands at 2 + 3
  // + 3 = 8. Both bends set here replace the authored ones.
  maxHeightX = (endPos.x - startPos.x) * 0.5f;
  Launch(startPos, endPos);
}

void ArcMovement::SetDuration(float factor) {
  // A factor of 0.5 counts as 1 and 3 as 2, so a positive duration never gets shorter.
  slow_factor_ = std::clamp(factor, 1.0f, 2.0f);
  moveDuration *= slow_factor_;
}

ember::Vec2 ArcMovement::TargetPoint() const {
  if (ember::Node* target = Target.Get()) return target->WorldPosition();
  return target_pos_;
}

void ArcMovement::Move(float deltaTime) {
  const ember::Vec2 target = TargetPoint();
  const ember::Vec2 position = WorldPosition();
  // Tested before the time check, so a moving target that comes within reach after the flight time
  // has run out still counts as arrival.
  if (Length(target - position) <= triggerDistance) {
    if (!flagTriggerTarget) {
      // The flag is set before the call, so a handler that launches again keeps its freshly
      // cleared flag. The handler is copied because it may replace OnTriggerTarget while running.
      flagTriggerTarget = true;
      if (std::function<void()> on_trigger = OnTriggerTarget) on_trigger();
    }
    return;
  }
  // A flight without length lands at once rather than standing at its start for ever.
  if (moveDuration > 0 && cached_time_past_ >= moveDuration) return;
  if (moveDuration <= 0 && flagEndFly) return;

  cached_time_past_ += deltaTime;
  linear_time_ = moveDuration > 0 ? cached_time_past_ / moveDuration : 1;
  if (is_modified_by_slow_factor_) linear_time_ *= slow_factor_multiplier_;
  height_time_ = curve.Evaluate(linear_time_);
  const float h = std::clamp(height_time_, 0.0f, 1.0f);
  const float l = std::clamp(linear_time_, 0.0f, 1.0f);
  // From (0, 0) to (4, 0) with bends 2 and 3, progress 0.5 and curve value 1 give (2, 0) + (2, 3)
  // = (4, 3).
  next_pos_ =
      cached_start_pos_ + l * (target - cached_start_pos_) + ember::Vec2{maxHeightX * h, maxHeightY * h};
  direction_ = position - next_pos_;
  SetWorldPosition(next_pos_);

  if (projectileLookAtMoveDir) {
    // Half-way each frame from the current right axis to the way back along the path.
    const float radians = Rotation() / 57.29577951308232f;
    const ember::Vec2 right{std::cos(radians), std::sin(radians)};
    const ember::Vec2 half = (right + NormalizedOrZero(direction_)) * 0.5f;
    // When the two directions cancel out their sum has no angle, so the rotation stays.
    if (Length(half) > kPathEpsilon) SetRotation(AngleOf(half));
  }
  const bool at_end = moveDuration > 0 ? linear_time_ > 0.999f && linear_time_ < 1.01f : true;
  if (at_end && !flagEndFly) {
    flagEndFly = true;
    if (std::function<void()> on_end = OnEndFly) on_end();
  }
}

ember::Task<void> ArcMovement::Curve(ember::Vec2 start, ember::Ref<ember::Node> target) {
  Target = target;
  float elapsed = 0;
  // A duration of 0 or less skips the loop and leaves the node where it is.
  while (elapsed < moveDuration) {
    elapsed += DeltaTime();
    const float t = elapsed / moveDuration;
    const float h = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
    const ember::Vec2 end = Target ? Target->WorldPosition() : target_pos_;
    SetWorldPosition(start + std::clamp(t, 0.0f, 1.0f) * (end - start) +
                     ember::Vec2{maxHeightX * h, maxHeightY * h});
    co_await ember::NextFrame();
  }
}

}  // namespace emberwall
