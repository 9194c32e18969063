// A homing flight: the object turns towards its target by at most `rotateSpeed` degrees a second and flies
// along its up axis at `FlySpeed` units a second. It steers and moves on even frames only, each time by one
// frame's worth. Launched, it first heads for the world origin and takes up the target after 0.2 to 0.5 s.
#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ArcMovementFlexible final : public CachedBehaviour {
 public:
  bool autoFindTargetIfNull = false;
  ember::Ref<ember::Node> target;
  float flySpeed = 5;       // units per second
  float rotateSpeed = 360;  // degrees per second
  bool isFlyingToTarget = false;
  std::uint32_t enemyLayer = 0;
  float findEnemyRadius = 5;

  void Launch(ember::Node& new_target);
  void SetFlySpeed(float speed) { flySpeed = speed; }
  void SetRotateSpeed(float speed) { rotateSpeed = speed; }
  float FlySpeed() const { return flySpeed; }
  ember::Node* CurrentTarget() const { return target.Get(); }

  // One frame: steers and moves when `frame` is even.
  void Step(std::uint64_t frame, float deltaTime);

 protected:
  void Update() override { Step(Time().frame, DeltaTime()); }

 private:
  ember::Vec2 target_position_{0, 0};

  void RefreshTargetPoint();
  ember::Task<void> TakeUpTarget(float delay);

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(
        ember::detail::MakeField<&ArcMovementFlexible::target>("target", /*optional=*/true));
  }
  DESCRIBE(ArcMovementFlexible, CachedBehaviour, autoFindTargetIfNull, flySpeed, rotateSpeed, enemyLayer,
           findEnemyRadius)
};

}  // namespace emberwall
