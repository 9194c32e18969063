// A projectile that flies to a point in `duration` x `speedFactor` seconds, lifted by its height curve over
// the progress (0 to 1), with its right axis along its step.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/movers/key_curve.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ParabolicProjectile final : public CachedBehaviour {
 public:
  KeyCurve heightCurve;
  float duration = 1;     // seconds at factor 1
  float speedFactor = 1;  // multiplies the flight time
  ember::Ref<ember::Node> target;
  ember::Vec2 targetPosition{0, 0};
  bool rotateTowardsTarget = true;

  // Flies to the target's place as it is now.
  void Launch(ember::Vec2 start, ember::Node& new_target, float new_duration, float new_speed_factor);
  void Launch(ember::Vec2 start, ember::Vec2 new_target_position, float new_duration, float new_speed_factor);
  void SetSpeed(float new_speed_factor) { speedFactor = new_speed_factor; }
  bool IsMoving() const { return is_moving_; }
  // One frame of flight; the frame loop calls it.
  void Move(float deltaTime);

 protected:
  void Update() override {
    if (is_moving_) Move(DeltaTime());
  }

 private:
  ember::Vec2 start_pos_{0, 0}, next_pos_{0, 0};
  float height_ = 0;
  float elapsed_time_ = 0;
  bool is_moving_ = false;

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(
        ember::detail::MakeField<&ParabolicProjectile::target>("target", /*optional=*/true));
  }
  DESCRIBE(ParabolicProjectile, CachedBehaviour, heightCurve, duration, speedFactor, targetPosition,
           rotateTowardsTarget)
};

}  // namespace emberwall
