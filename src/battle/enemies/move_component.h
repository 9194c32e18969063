// What carries a unit along the battlefield at its move speed, one physics step at a time: an enemy down its
// lane, a hero across the board. The owner calls Move() every physics step (an enemy does so unless it is
// dead, spawning or the level is lost). Enemy slows are move-speed modifiers on the stat component, which
// pushes the final speed in through SetMoveSpeed; the slow multiplier here is for other users.
#pragma once

#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class MoveComponent : public CachedBehaviour {
 public:
  float baseMoveSpeed = 0;  // world units per second
  float currentMoveSpeed = 0;
  float slowMultiplier = 1;
  bool isMoving = false;
  ember::Vec2 targetPos{0, 0};

  float MoveSpeed() const { return currentMoveSpeed; }
  void SetMoveTarget(ember::Vec2 point) { targetPos = point; }
  // Base and current = v; a previous slow is not applied.
  void SetMoveSpeed(float v) { baseMoveSpeed = currentMoveSpeed = v; }
  // Clamped to 0.1..0.5; current = (1 - slow) x base.
  void SetSlowMultiplier(float slow);
  void UpdateMoveSpeed() { currentMoveSpeed = baseMoveSpeed * (1 - slowMultiplier); }
  void ResetMoveSpeed() {
    slowMultiplier = 0;
    currentMoveSpeed = baseMoveSpeed;
  }
  void Enable(bool value) { SetEnabled(value); }
  void SetMoving(bool value) { isMoving = value; }
  // One physics step; nothing while not moving.
  virtual void Move() = 0;

  DESCRIBE(MoveComponent, CachedBehaviour)
};

// Straight towards the target in x and y.
class MoveByWalkComponent : public MoveComponent {
 public:
  void Move() override;
  DESCRIBE(MoveByWalkComponent, MoveComponent)
};

// Down (or up) the lane: y only, x unchanged.
class EnemyMoveByWalkComponent : public MoveComponent {
 public:
  void Move() override;
  DESCRIBE(EnemyMoveByWalkComponent, MoveComponent)
};

}  // namespace emberwall
