// The step of a projectile that its owner drives every frame: towards a target or along a direction, at a
// speed that its curve shapes over `duration` seconds. Sent along a direction, it is destroyed once the
// curve has fallen to 0.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/movers/key_curve.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ProjectileMovement final : public CachedBehaviour {
 public:
  KeyCurve speedCurve;  // speed factor by time / duration
  float currentTime = 0;
  float duration = 1;  // seconds

  // Adds the frame time; answers the time over `duration`.
  float TimeManagement();
  // Moves at most one step towards the target, with its up axis towards it.
  void MoveToTarget(ember::Node& target, float speed);
  // Moves one step along `direction`, without turning.
  void MoveToTarget(ember::Vec2 direction, float speed);

 protected:
  void Start() override { currentTime = 0; }

  DESCRIBE(ProjectileMovement, CachedBehaviour, speedCurve, duration)
};

}  // namespace emberwall
