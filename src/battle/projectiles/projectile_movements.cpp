/*
 * Flies projectiles by constructing a path's geometry once and then stepping it one frame per
 * Move. The straight and weaving paths add a step to wherever the projectile is now, so outside
 * shifts in position carry through. The lob, the arcs and the boomerang instead turn their own
 * progress into a point between stored ends and overwrite the position. That progress lives in the
 * path object and nothing rewinds it for a second flight, so a path serves one flight. The arcs
 * and the boomerang share the bulge formula and the choice between running by time and running by
 * distance.
 */
#include "battle/projectiles/projectile_movements.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {

using ember::Vec2;

namespace flight {

Vec2 Normalize(Vec2 v) {
  const float length = glm::length(v);
  // A NaN length fails the comparison as well, so it also yields zero instead of spreading into
  // positions.
  return length > 0.00001f ? v / length : Vec2(0, 0);
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float FrameDelta() { return static_cast<float>(ember::Engine::Current().Time().delta); }

float RandomValue() { return ember::Engine::Current().Rng().NextFloat(); }

float WorldRotation(const ember::Node& node) {
  float degrees = 0;
  // Adds up the local rotations from the node to its root. Parent scale plays no part, and the sum
  // is not wrapped, so it may pass 360.
  for (const ember::Node* at = &node; at; at = at->Parent()) degrees += at->Rotation();
  return degrees;
}

void SetWorldRotation(ember::Node& node, float degrees) {
  // Takes off what the parents already contribute: for 90 degrees in the world under a parent
  // turned by 30, the local rotation becomes 60. A root node takes the value as it is.
  node.SetRotation(degrees - (node.Parent() ? WorldRotation(*node.Parent()) : 0.0f));
}

void TurnVisual(IProjectile& projectile, Vec2 direction, float offset_degrees) {
  ember::Node* visual = projectile.TfRenderer();
  if (!visual) return;
  // Travel along +x is 0 degrees and along +y is 90. With an offset of 90, upward travel gives
  // 180, which turns the picture's down axis upwards. A zero direction counts as 0 degrees, so
  // callers that want to keep the old facing must return before this call.
  const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
  SetWorldRotation(*visual, degrees + offset_degrees);
}

}  // namespace flight

namespace {

Vec2 UpAxis(const ember::Node& node) {
  const float radians = flight::WorldRotation(node) * std::numbers::pi_v<float> / 180.0f;
  // This is (0, 1) turned anticlockwise: 0 degrees gives (0, 1) and 90 degrees gives (-1, 0).
  return {-std::sin(radians), std::cos(radians)};
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Zero at both ends and 1 at the middle, so a height or width multiplied by it is the true peak
// offset. At t = 0.25 it is 0.75.
float Bulge(float t) { return 4 * t * (1 - t); }

// The vertical and horizontal arcs share their progress rule.
float ArcProgress(EArcProgressMode mode, float& time, float duration, float& distance, float inv_total,
                  float speed, float dt) {
  if (mode == EArcProgressMode::Duration) {
    time += dt;
    return flight::Clamp01(time / duration);
  }
  // The floor keeps an arc creeping forward even at zero or negative speed, so its progress never
  // runs backwards.
  distance += std::max(speed, 0.0001f) * dt;
  return flight::Clamp01(distance * inv_total);
}

// The two arcs run by time when given a duration above 0, otherwise by distance at the fly speed.
void SetArcTiming(Vec2 start, Vec2 end, float duration, EArcProgressMode& mode, float& seconds, float& total,
                  float& inv_total) {
  // The values the chosen mode does not use are set to 1, so they are always initialised. In
  // Duration mode the total distance therefore reads 1, not the real gap.
  if (duration > 0) {
    mode = EArcProgressMode::Duration;
    seconds = std::max(duration, 0.01f);
    total = inv_total = 1;
  } else {
    mode = EArcProgressMode::Speed;
    seconds = 1;
    // This is the straight gap, not the length of the curve: 5 units at speed 10 take half a
    // second however high the bulge, so a taller arc looks faster. The floor avoids dividing by
    // zero when both ends coincide.
    total = std::max(glm::length(start - end), 0.01f);
    inv_total = 1 / total;
  }
}

}  // namespace

// ---- Straight paths

void ProjectileTowardYMovement::Move(IProjectile& projectile) {
  // The facing is read afresh each frame, so turning the node in flight bends the path.
  const float step = projectile.FlySpeed() * flight::FrameDelta();
  projectile.SetWorldPos(projectile.WorldPos() + UpAxis(*projectile.Tf()) * step);
}

void ProjectileTowardYInvertMovement::Move(IProjectile& projectile) {
  const float step = projectile.FlySpeed() * flight::FrameDelta();
  projectile.SetWorldPos(projectile.WorldPos() - UpAxis(*projectile.Tf()) * step);
}

ProjectileDirectedMovement::ProjectileDirectedMovement(Vec2 direction)
    : _direction(flight::Normalize(direction)) {}

// Equal points give a zero direction, and the projectile then stays where it is.
ProjectileDirectedMovement::ProjectileDirectedMovement(Vec2 startPos, Vec2 endPos)
    : _direction(flight::Normalize(endPos - startPos)) {}

void ProjectileDirectedMovement::Move(IProjectile& projectile) {
  projectile.SetWorldPos(projectile.WorldPos() + _direction * (projectile.FlySpeed() * flight::FrameDelta()));
}

ProjectileRandomizeConeMovement::ProjectileRandomizeConeMovement(Vec2 baseDirection, float coneAngle) {
  const Vec2 base = flight::Normalize(baseDirection);
  const float half = coneAngle / 2;
  // Drawn once, so the line stays fixed for the whole flight. A cone of 30 with a draw of 0.25
  // gives -15 + 30 x 0.25 = -7.5 degrees.
  const float degrees = -half + (2 * half) * flight::RandomValue();
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  // A plain rotation keeps the length, so the result is unit length, or zero if the base was zero.
  _direction = {base.x * c - base.y * s, base.x * s + base.y * c};
}

void ProjectileRandomizeConeMovement::Move(IProjectile& projectile) {
  if (!projectile.Tf()) return;
  projectile.SetWorldPos(projectile.WorldPos() + _direction * (projectile.FlySpeed() * flight::FrameDelta()));
  flight::TurnVisual(projectile, _direction, -90);
}

// ---- Sine weave

ProjectileSinMovement2D::ProjectileSinMovement2D(Vec2 startPos, Vec2 endPos, float frequency, float amplitude)
    : _forwardDir(flight::Normalize(endPos - startPos)),
      _sideDir(-_forwardDir.y, _forwardDir.x),
      _frequency(frequency),
      _amplitude(amplitude) {}

void ProjectileSinMovement2D::Move(IProjectile& projectile) {
  const float dt = flight::FrameDelta();
  _elapsedTime += dt;
  // The sideways step is scaled to the frame, as it weaves at 60 frames a second.
  const Vec2 forward = _forwardDir * (projectile.FlySpeed() * dt);
  // The sine drives a sideways step, not an offset from the line, so the steps add up. The swing's
  // width depends on amplitude divided by frequency: doubling the frequency halves it. Frequency
  // is in radians a second.
  const Vec2 side = _sideDir * (_amplitude * std::sin(_elapsedTime * _frequency) * dt * 60.0f);
  projectile.SetWorldPos(projectile.WorldPos() + forward + side);
}

// ---- The lob

ProjectileArcMovement::ProjectileArcMovement(Vec2 startPos, Vec2 endPos, float arcHeight, float startScale,
                                             float endScale, float maxScale)
    : _startPos(startPos),
      _endPos(endPos),
      _delta(endPos - startPos),
      _arcHeight(std::max(arcHeight, 0.0f)),
      _totalDistance(std::max(glm::length(startPos - endPos), 0.0001f)),
      _invTotalDistance(1 / _totalDistance),
      _startScale(std::max(startScale, 0.0f)),
      _endScale(std::max(endScale, 0.0f)),
      _maxScale(std::max(maxScale, 0.0f)),
      _direction(flight::Normalize(_delta)) {}

void ProjectileArcMovement::Move(IProjectile& projectile) {
  _currentDistance += projectile.FlySpeed() * flight::FrameDelta();
  const float t = _currentDistance * _invTotalDistance;
  ember::Node* visual = projectile.TfRenderer();
  // Landing sets the exact end point and end scale, since the last step usually overshoots.
  // Holding the distance at the total makes any later call land on the same spot.
  if (t >= 1) {
    projectile.SetWorldPos(_endPos);
    if (visual) visual->SetScale({_endScale, _endScale});
    SetIsMovingDone(true);
    _currentDistance = _totalDistance;
    return;
  }
  const float h = Bulge(t);
  Vec2 p = _startPos + _delta * t;
  if (_arcHeight > 0) p.y += h * _arcHeight;
  projectile.SetWorldPos(p);
  float scale = _startScale + (_endScale - _startScale) * t;
  // Pulls the straight blend towards the maximum by the bulge. With start and end scale 1 and
  // maximum 2, a quarter of the way gives 1 + 1 x 0.75 = 1.75, and halfway gives exactly 2.
  // Without height there is no swell.
  if (_arcHeight > 0) scale += (_maxScale - scale) * h;
  if (visual) visual->SetScale({scale, scale});
}

// ---- Vertical arc

ProjectileArcMovementVertical::ProjectileArcMovementVertical(Vec2 startPos, Vec2 endPos, float arcHeight,
                                                             bool isRotate, float duration)
    : _startPos(startPos),
      _endPos(endPos),
      _delta(endPos - startPos),
      _arcHeight(arcHeight),
      _isRotate(isRotate) {
  _direction = glm::dot(_delta, _delta) > 0.0001f ? flight::Normalize(_delta) : Vec2(1, 0);
  // Fills the mode, duration and distances, which have no initial values before this call.
  SetArcTiming(startPos, endPos, duration, _mode, _duration, _totalDistance, _invTotalDistance);
}

void ProjectileArcMovementVertical::Move(IProjectile& projectile) {
  // Leaves before progress is added, so a projectile without a node does not use up its arc.
  if (!projectile.Tf()) return;
  const float t = ArcProgress(_mode, _time, _duration, _currentDistance, _invTotalDistance,
                              projectile.FlySpeed(), flight::FrameDelta());
  Vec2 p = Lerp(_startPos, _endPos, t);
  p.y += _arcHeight * Bulge(t);
  projectile.SetWorldPos(p);
  // Stopping just short of 1 spares the end from float rounding. The visual keeps the turn of the
  // previous frame.
  if (t >= 0.999f) {
    projectile.SetWorldPos(_endPos);
    SetIsMovingDone(true);
    return;
  }
  const float t2 = flight::Clamp01(t + 0.01f);
  Vec2 r = Lerp(_startPos, _endPos, t2);
  if (_isRotate) r.y += _arcHeight * Bulge(t2);
  const Vec2 d = r - p;
  // Points this close give no reliable heading, so the last direction stands.
  if (glm::dot(d, d) <= 0.000001f) return;
  _direction = flight::Normalize(d);
  flight::TurnVisual(projectile, _direction, 90);
}

// ---- Horizontal arc

ProjectileArcMovementHorizontal::ProjectileArcMovementHorizontal(Vec2 startPos, Vec2 endPos, float arcWidth,
                                                                 float duration)
    : _startPos(startPos), _endPos(endPos), _delta(endPos - startPos), _arcWidth(std::abs(arcWidth)) {
  // Uses up one draw of the shared generator per arc built, and the side then holds for the whole
  // flight.
  if (flight::RandomValue() < 0.5f) _arcWidth = -_arcWidth;
  _direction = glm::dot(_delta, _delta) > 0.0001f ? flight::Normalize(_delta) : Vec2(1, 0);
  SetArcTiming(startPos, endPos, duration, _mode, _duration, _totalDistance, _invTotalDistance);
}

Vec2 ProjectileArcMovementHorizontal::GetPoint(float t) const {
  // The bulge shifts x only. A path running along y bows out to the side, while one running along
  // x stays on its line and only changes pace.
  return Lerp(_startPos, _endPos, flight::Clamp01(t)) + Vec2(Bulge(t) * _arcWidth, 0);
}

void ProjectileArcMovementHorizontal::Move(IProjectile& projectile) {
  if (!projectile.Tf()) return;
  const float dt = flight::FrameDelta();
  // Once the end is reached, progress is no longer counted and the last heading carries the flight
  // on.
  if (_continueStraight) {
    projectile.SetWorldPos(projectile.WorldPos() + _direction * (projectile.FlySpeed() * dt));
    return;
  }
  const float t =
      ArcProgress(_mode, _time, _duration, _currentDistance, _invTotalDistance, projectile.FlySpeed(), dt);
  const Vec2 p = GetPoint(t);
  projectile.SetWorldPos(p);
  const Vec2 d = GetPoint(flight::Clamp01(t + 0.01f)) - p;
  const bool turns = glm::dot(d, d) > 0.000001f;
  // Must come before the switch to straight flight below, which reuses this direction. At t = 1
  // the look-ahead point equals the current one, so the heading of an earlier frame, or the
  // start-to-end line, is kept.
  if (turns) _direction = flight::Normalize(d);
  if (t >= 0.999f) {
    projectile.SetWorldPos(_endPos);
    _continueStraight = true;
  }
  if (turns) flight::TurnVisual(projectile, _direction, 90);
}

// ---- Boomerang

ProjectileBoomerangArcMovementHorizontal::ProjectileBoomerangArcMovementHorizontal(Vec2 startPos, Vec2 endPos,
                                                                                   float arcWidth,
                                                                                   bool isRotate,
                                                                                   float duration)
    : _startPos(startPos), _endPos(endPos), _arcWidth(std::abs(arcWidth)), _isRotate(isRotate) {
  if (flight::RandomValue() < 0.5f) _arcWidth = -_arcWidth;
  const Vec2 delta = endPos - startPos;
  _direction = glm::dot(delta, delta) > 0.0001f ? flight::Normalize(delta) : Vec2(1, 0);
  // The random sign must be settled before the tables are built, as they measure the signed curve.
  // The return leg swaps the ends and negates the width, so the two legs enclose a loop.
  _outboundCumulativeLengths = BuildCumulativeLengths(startPos, endPos, _arcWidth, _outboundPathLength);
  _returnCumulativeLengths = BuildCumulativeLengths(endPos, startPos, -_arcWidth, _returnPathLength);
  if (duration > 0) {
    _mode = EArcProgressMode::Duration;
    // The duration is for one leg, because the clock restarts at the turn: a value of 2 means
    // about 4 seconds out and back.
    _duration = std::max(duration, 0.01f);
  } else {
    _mode = EArcProgressMode::Speed;
    _duration = 1;
  }
}

Vec2 ProjectileBoomerangArcMovementHorizontal::Point(Vec2 from, Vec2 to, float width, float t) {
  return Lerp(from, to, flight::Clamp01(t)) + Vec2(Bulge(t) * width, 0);
}

ProjectileBoomerangArcMovementHorizontal::LengthTable
ProjectileBoomerangArcMovementHorizontal::BuildCumulativeLengths(Vec2 from, Vec2 to, float width,
                                                                 float& totalLength) {
  LengthTable table{};
  for (int i = 1; i <= PathSamples; ++i) {
    const Vec2 a = Point(from, to, width, static_cast<float>(i - 1) / PathSamples);
    const Vec2 b = Point(from, to, width, static_cast<float>(i) / PathSamples);
    // Entry i holds the summed chord lengths from the start up to t = i / PathSamples, so entry 0
    // is 0 and the entries never decrease.
    table[i] = table[i - 1] + glm::length(b - a);
  }
  totalLength = std::max(table[PathSamples], 0.01f);
  return table;
}

float ProjectileBoomerangArcMovementHorizontal::GetTByDistance(float distance, float totalLength,
                                                               const LengthTable& table) {
  if (distance <= 0) return 0;
  if (distance >= totalLength) return 1;
  for (int i = 0; i < PathSamples; ++i) {
    if (distance <= table[i + 1]) {
      const float span = std::max(table[i + 1] - table[i], 0.0001f);
      // Finds the sampled piece that holds the distance and interpolates within it. If the table
      // starts 0, 2, 5, a distance of 3 lies a third into the second piece: t = (1 + 1/3) / 24,
      // about 0.056.
      return (static_cast<float>(i) + (distance - table[i]) / span) / PathSamples;
    }
  }
  // Reached when a tiny leg had its total raised to the floor, so the distance can lie beyond the
  // last entry yet below the total.
  return 1;
}

Vec2 ProjectileBoomerangArcMovementHorizontal::LegPoint(float t) const {
  return _phase == Phase::Outbound ? Point(_startPos, _endPos, _arcWidth, t)
                                   : Point(_endPos, _startPos, -_arcWidth, t);
}

float ProjectileBoomerangArcMovementHorizontal::Advance() {
  const float dt = flight::FrameDelta();
  if (_mode == EArcProgressMode::Duration) {
    _time += dt;
    return flight::Clamp01(_time / _duration);
  }
  // Reads the speed that Move stored just before, so Move must set it first.
  _currentDistance += std::max(speed_, 0.0001f) * dt;
  return _phase == Phase::Outbound
             ? GetTByDistance(_currentDistance, _outboundPathLength, _outboundCumulativeLengths)
             : GetTByDistance(_currentDistance, _returnPathLength, _returnCumulativeLengths);
}

void ProjectileBoomerangArcMovementHorizontal::UpdateDirectionAndRotation(IProjectile& projectile, float t,
                                                                          Vec2 p) {
  Vec2 d = LegPoint(flight::Clamp01(t + 0.01f)) - p;
  // At the end of a leg the look-ahead is clamped onto the current point, so the leg's straight
  // line supplies the heading instead.
  if (t >= 0.999f && glm::dot(d, d) <= 0.000001f)
    d = _phase == Phase::Outbound ? _endPos - _startPos : _startPos - _endPos;
  if (glm::dot(d, d) <= 0.000001f) return;
  _direction = flight::Normalize(d);
  flight::TurnVisual(projectile, _direction, 90);
}

void ProjectileBoomerangArcMovementHorizontal::Move(IProjectile& projectile) {
  if (!projectile.Tf()) return;
  speed_ = projectile.FlySpeed();
  const float t = Advance();
  const Vec2 p = LegPoint(t);
  projectile.SetWorldPos(p);
  // Runs before the phase changes, so the heading belongs to the leg just flown. Without rotation,
  // Direction keeps the first outward heading even on the way back.
  if (_isRotate) UpdateDirectionAndRotation(projectile, t, p);
  if (t < 0.999f) return;
  if (_phase == Phase::Outbound) {
    // Both counters restart with the phase, because each leg measures progress from its own start.
    // Any overshoot is dropped, and the way back begins on the next call.
    _currentDistance = 0;
    _phase = Phase::Returning;
    _time = 0;
    projectile.SetWorldPos(_endPos);
  } else {
    projectile.SetWorldPos(_startPos);
    SetIsMovingDone(true);
  }
}

}  // namespace emberwall
