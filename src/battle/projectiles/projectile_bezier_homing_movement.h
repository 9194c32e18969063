// A flight that chases a moving target along cubic curves. It flies a curve from where it is to a smoothed
// copy of the target's position, rebuilds the curve from its own position whenever the target drifts far
// enough off its heading (not more often than the cooldown), blends the old curve into the new one for a
// short time, and adds a new curve when one is used up. It never reports done: the projectile's life time or
// a hit ends the flight. While the target is missing it flies on (ContinueStraight), creeps on at 15 % of its
// pace (WaitRetarget) or, after a short delay, stands still (Despawn).
#pragma once

#include <functional>

#include "battle/projectiles/projectile_flight.h"
#include "engine/core/object.h"

namespace emberwall {

enum class LoseTargetBehaviorBezier { ContinueStraight = 0, WaitRetarget = 1, Despawn = 2 };

class ProjectileBezierHomingMovement final : public IProjectileMovement {
 public:
  // The target of this frame; a null or switched-off node counts as lost.
  using TargetGetter = std::function<ember::Node*()>;

  ProjectileBezierHomingMovement(TargetGetter getTarget, float normalScale, float bend, bool randomSide,
                                 float retargetCooldown, LoseTargetBehaviorBezier loseBehavior,
                                 float lostDespawnDelay, float angleThresholdDeg, float followSharpness,
                                 float blendTime);

  ember::Vec2 Direction() const override { return _dir; }
  void Move(IProjectile& projectile) override;

  // The current curve, for tests and debug drawing.
  ember::Vec2 GetPoint(float t) const;
  ember::Vec2 GetTangent(float t) const;
  const ember::Vec2& ControlPoint(int index) const;
  float TotalTime() const { return _totalTime; }
  int SideSign() const { return _sideSign; }

  static ember::Vec2 GetPointOn(ember::Vec2 p0, ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 p3, float t);
  static ember::Vec2 GetTangentOn(ember::Vec2 p0, ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 p3, float t);
  static float EstimateLength(ember::Vec2 p0, ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 p3, int samples);

 private:
  void BuildCurve(float flySpeed, ember::Vec2 start, ember::Vec2 end, ember::Vec2 startTangent);
  void KeepPrevious();

  TargetGetter _getTarget;
  float _normalScale;
  float _bend;
  bool _randomSide;
  float _retargetCooldown;
  LoseTargetBehaviorBezier _loseBehavior;
  float _lostDespawnDelay;
  float _angleThresholdDeg;
  float _followSharpness;
  float _blendTime;
  ember::Vec2 _p0{0, 0}, _p1{0, 0}, _p2{0, 0}, _p3{0, 0};
  float _totalTime = 0;
  float _currentTime = 0;
  bool _initialized = false;
  int _sideSign = 1;
  float _retargetTimer = 0;
  float _lostTimer = 0;
  ember::Vec2 _dir{1, 0};
  ember::Vec2 _smoothedTarget{0, 0};
  bool _hasSmooth = false;
  ember::Vec2 _prevP0{0, 0}, _prevP1{0, 0}, _prevP2{0, 0}, _prevP3{0, 0};
  float _prevTotalTime = 0;
  float _blendT = 1;
};

}  // namespace emberwall
