/*
 * Flies a shot along a cubic Bezier curve and lays a new curve when the target has moved too far
 * off its heading. Move samples the curve by elapsed time over total time, while a smoothed copy
 * of the target's position serves as the aim. The curve being replaced is saved first, because for
 * a short time the position and direction are mixed from both. Reaching the end of a curve lays
 * another one ahead, so the path itself has no last point.
 */
#include "battle/projectiles/projectile_bezier_homing_movement.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/node.h"

namespace emberwall {

using ember::Vec2;

namespace {

float AngleBetweenDeg(Vec2 a, Vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

// The spherical interpolation of two unit directions in the plane.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
  const float dot = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
  const float theta = std::acos(dot) * t;
  // The part of the goal direction at right angles to the start; once normalized, it and the start
  // span the turn.
  Vec2 rel = to - from * dot;
  // Parallel directions leave nothing to normalize. From (1, 0) to (-1, 0) the left turn is taken,
  // so t = 0.5 gives (0, 1).
  if (glm::dot(rel, rel) < 1e-12f) {
    if (dot > 0) return glm::mix(from, to, t);
    rel = {-from.y, from.x};  // opposite directions: turn through the left
  }
  rel = glm::normalize(rel);
  return from * std::cos(theta) + rel * std::sin(theta);
}

// A target whose node is switched off counts as lost, even though the pointer is still set.
bool IsPresent(const ember::Node* target) { return target && target->ActiveInHierarchy(); }

}  // namespace

// Limits its inputs so that later steps stay well defined: the blend time is a divisor, and an
// angle threshold of at most 179 still lets a target straight behind, at 180 degrees, cause a new
// curve.
ProjectileBezierHomingMovement::ProjectileBezierHomingMovement(
    TargetGetter getTarget, float normalScale, float bend, bool randomSide, float retargetCooldown,
    LoseTargetBehaviorBezier loseBehavior, float lostDespawnDelay, float angleThresholdDeg,
    float followSharpness, float blendTime)
    : _getTarget(std::move(getTarget)),
      _normalScale(std::max(normalScale, 0.0f)),
      _bend(bend),
      _randomSide(randomSide),
      _retargetCooldown(std::max(retargetCooldown, 0.01f)),
      _loseBehavior(loseBehavior),
      _lostDespawnDelay(std::max(lostDespawnDelay, 0.0f)),
      _angleThresholdDeg(std::clamp(angleThresholdDeg, 0.0f, 179.0f)),
      _followSharpness(std::max(followSharpness, 0.01f)),
      _blendTime(std::max(blendTime, 0.01f)) {}

Vec2 ProjectileBezierHomingMovement::GetPointOn(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  t = flight::Clamp01(t);
  const float u = 1 - t;
  // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The derivative of the curve, not a unit vector. It is zero at t = 0 when the first two control
// points coincide, so callers check its length before relying on it.
Vec2 ProjectileBezierHomingMovement::GetTangentOn(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  t = flight::Clamp01(t);
  const float u = 1 - t;
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

// Adds up straight chords between sampled points, so the result is not longer than the curve
// itself, rounding aside.
float ProjectileBezierHomingMovement::EstimateLength(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int samples) {
  const int n = std::max(samples, 4);
  float length = 0;
  Vec2 previous = p0;
  for (int i = 1; i <= n; ++i) {
    const Vec2 point = GetPointOn(p0, p1, p2, p3, static_cast<float>(i) / n);
    length += glm::length(point - previous);
    previous = point;
  }
  return length;
}

Vec2 ProjectileBezierHomingMovement::GetPoint(float t) const { return GetPointOn(_p0, _p1, _p2, _p3, t); }

Vec2 ProjectileBezierHomingMovement::GetTangent(float t) const { return GetTangentOn(_p0, _p1, _p2, _p3, t); }

const Vec2& ProjectileBezierHomingMovement::ControlPoint(int index) const {
  switch (index) {
    case 0: return _p0;
    case 1: return _p1;
    case 2: return _p2;
    default: return _p3;
  }
}

// Lays the curve and its duration. The first inner point lies along the start tangent, so the
// curve leaves in that direction; the second is pushed sideways. From (0, 0) to (10, 0) with
// tangent (1, 0), scale 0.2, bend 0.5 and side +1, the offset is 2 and the inner points are (2, 0)
// and (7.5, 2).
void ProjectileBezierHomingMovement::BuildCurve(float flySpeed, Vec2 start, Vec2 end, Vec2 startTangent) {
  _p0 = start;
  _p3 = end;
  const float dist = std::max(glm::length(end - start), 0.0001f);
  const Vec2 dir = (end - start) / dist;
  const Vec2 tangent =
      glm::dot(startTangent, startTangent) > 0.000001f ? flight::Normalize(startTangent) : dir;
  const float off = dist * _normalScale;
  _p1 = start + tangent * (2 * off * flight::Clamp01(_bend));
  const Vec2 mid = (start + end) / 2.0f;
  _p2 = glm::mix(mid, end, flight::Clamp01(1 - _bend)) + Vec2(-dir.y, dir.x) * (_sideSign * off);
  // Speed enters only through this duration, so a changed fly speed shows from the next curve on.
  // A length of 12 at speed 6 takes 2 s.
  _totalTime = std::max(EstimateLength(_p0, _p1, _p2, _p3, 28) / std::max(flySpeed, 0.0001f), 0.016f);
}

void ProjectileBezierHomingMovement::KeepPrevious() {
  _prevP0 = _p0;
  _prevP1 = _p1;
  _prevP2 = _p2;
  _prevP3 = _p3;
  _prevTotalTime = _totalTime;
}

void ProjectileBezierHomingMovement::Move(IProjectile& projectile) {
  const float f = projectile.FlySpeed();
  const float dt = flight::FrameDelta();
  ember::Node* target = _getTarget ? _getTarget() : nullptr;
  const bool present = IsPresent(target);

  if (!_initialized) {
    // The side is drawn once and kept for the later curves.
    _sideSign = _randomSide && flight::RandomValue() < 0.5f ? -1 : 1;
    const Vec2 start = projectile.Tf()->WorldPosition();
    Vec2 end;
    // An inactive target still gives the first end point; only with no target is it set 6 units
    // ahead along the node's rotation.
    if (target) {
      end = target->WorldPosition();
    } else {
      const float radians = flight::WorldRotation(*projectile.Tf()) * std::numbers::pi_v<float> / 180.0f;
      end = start + 6.0f * Vec2(std::cos(radians), std::sin(radians));
    }
    _smoothedTarget = end;
    _hasSmooth = true;
    BuildCurve(f, start, end, {1, 0});
    _retargetTimer = _lostTimer = 0;
    _initialized = true;
    _blendT = 1;
  }

  _retargetTimer += dt;
  if (present) {
    // The exponential makes the approach independent of frame rate: sharpness 10 over 0.1 s closes
    // about 63 % of the gap, in one frame or in several.
    const float k = std::exp(-_followSharpness * dt);
    _smoothedTarget = glm::mix(_smoothedTarget, target->WorldPosition(), flight::Clamp01(1 - k));
  }

  const float t = flight::Clamp01(_currentTime / std::max(_totalTime, 0.016f));
  const Vec2 p = GetPoint(t);
  const Vec2 g = GetTangent(t);
  const Vec2 aim = _smoothedTarget;

  float step = dt;
  if (!present) {
    _lostTimer += dt;
    // Leaves before the clock or the position changes, so the shot stays where it is.
    if (_loseBehavior == LoseTargetBehaviorBezier::Despawn && _lostTimer >= _lostDespawnDelay) return;
    // The shot creeps at 15 % of its pace: a frame of 0.02 s advances the curve by 0.003 s.
    if (_loseBehavior == LoseTargetBehaviorBezier::WaitRetarget) step = dt * 0.15f;
  } else if (_retargetTimer >= _retargetCooldown) {
    const Vec2 to_aim = aim - p;
    // With a bend of 0 the tangent at the start of a curve vanishes, so the last travel direction
    // stands in.
    const Vec2 heading = glm::dot(g, g) <= 0.000001f ? _dir : g;
    // An aim within 0.02 units (0.0004 squared) is too near to give a useful angle.
    if (glm::dot(to_aim, to_aim) > 0.0004f && AngleBetweenDeg(to_aim, heading) >= _angleThresholdDeg) {
      // Must come before BuildCurve, which overwrites the control points and the duration.
      KeepPrevious();
      BuildCurve(f, p, aim, g);
      _currentTime = 0;
      _retargetTimer = 0;
      _lostTimer = 0;
      _blendT = 0;
    }
  }

  _currentTime += step;
  const float u = flight::Clamp01(_currentTime / std::max(_totalTime, 0.016f));
  const Vec2 r = GetPoint(u);
  const Vec2 v = GetTangent(u);
  Vec2 position = r;
  Vec2 travel = v;
  if (_blendT < 1) {
    // This is the new curve's share: with a blend time of 0.1 s and frames of 0.02 s it grows by
    // 0.2 a frame and is full after about five.
    _blendT = std::min(_blendT + dt / _blendTime, 1.0f);
    const float w = flight::Clamp01(_currentTime / std::max(_prevTotalTime, 0.016f));
    position = glm::mix(GetPointOn(_prevP0, _prevP1, _prevP2, _prevP3, w), r, _blendT);
    travel = Slerp(flight::Normalize(GetTangentOn(_prevP0, _prevP1, _prevP2, _prevP3, w)),
                   flight::Normalize(v), _blendT);
  }

  projectile.SetWorldPos(position);
  // A vanishing tangent keeps the last direction, so the picture does not lose its heading.
  if (glm::dot(travel, travel) > 0.000001f) _dir = flight::Normalize(travel);
  flight::TurnVisual(projectile, _dir, 90);

  if (u >= 1) {
    const Vec2 e = GetPoint(1);
    Vec2 et = GetTangent(1);
    // When the last two control points coincide there is no end tangent, so the line from start to
    // end gives the direction.
    if (glm::dot(et, et) < 0.000001f) et = flight::Normalize(_p3 - _p0);
    KeepPrevious();
    const float length = _loseBehavior == LoseTargetBehaviorBezier::WaitRetarget ? 0.5f : 2.5f;
    BuildCurve(f, e, e + et * length, et);
    _currentTime = 0;
    _blendT = 0;
  }
}

}  // namespace emberwall
