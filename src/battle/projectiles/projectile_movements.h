// The flight paths of projectiles: straight lines (along the projectile's facing, along a fixed direction,
// scattered in a cone), a sine weave, a lob that swells towards its top, arcs that bulge along y or x, and a
// boomerang that loops out and back. The homing curve has a file of its own.
//
// Only the lob (end reached), the vertical arc (progress 0.999) and the boomerang (back at its start) ever
// report done; every other path flies until the projectile's life time ends or it hits something. Bad numbers
// never throw: zero-length directions become zero (or +x where said) and distances and times have floors.
#pragma once

#include <array>

#include "battle/projectiles/projectile_flight.h"

namespace emberwall {

// Along the projectile's own up axis; it never turns anything, so the facing it was spawned with decides.
class ProjectileTowardYMovement final : public IProjectileMovement {
 public:
  ember::Vec2 Direction() const override { return {0, 0}; }
  void Move(IProjectile& projectile) override;
};

// Against the projectile's own up axis.
class ProjectileTowardYInvertMovement final : public IProjectileMovement {
 public:
  ember::Vec2 Direction() const override { return {0, 0}; }
  void Move(IProjectile& projectile) override;
};

class ProjectileDirectedMovement final : public IProjectileMovement {
 public:
  explicit ProjectileDirectedMovement(ember::Vec2 direction);
  ProjectileDirectedMovement(ember::Vec2 startPos, ember::Vec2 endPos);
  ember::Vec2 Direction() const override { return _direction; }
  void Move(IProjectile& projectile) override;

 private:
  ember::Vec2 _direction{0, 0};
};

// A straight line turned away from a base direction by a random angle within half the cone either side.
class ProjectileRandomizeConeMovement final : public IProjectileMovement {
 public:
  ProjectileRandomizeConeMovement(ember::Vec2 baseDirection, float coneAngle);
  ember::Vec2 Direction() const override { return _direction; }
  void Move(IProjectile& projectile) override;

 private:
  ember::Vec2 _direction{0, 0};
};

// Forward at the fly speed, weaving sideways by amplitude x sin(elapsed x frequency). The sideways step is
// scaled to the frame (dt x 60), so the weave is the same at any frame rate and stands still while paused.
class ProjectileSinMovement2D final : public IProjectileMovement {
 public:
  ProjectileSinMovement2D(ember::Vec2 startPos, ember::Vec2 endPos, float frequency, float amplitude);
  ember::Vec2 Direction() const override { return _forwardDir; }
  void Move(IProjectile& projectile) override;

 private:
  ember::Vec2 _forwardDir{0, 0};
  ember::Vec2 _sideDir{0, 0};
  float _frequency = 0;
  float _amplitude = 0;
  float _elapsedTime = 0;
};

// A lob from start to end, lifted by 4 t (1 - t) x height, whose visual scales from the start to the end
// scale and swells towards the maximum at the top. It neither turns the visual nor changes its direction.
class ProjectileArcMovement final : public IProjectileMovement {
 public:
  ProjectileArcMovement(ember::Vec2 startPos, ember::Vec2 endPos, float arcHeight, float startScale,
                        float endScale, float maxScale);
  ember::Vec2 Direction() const override { return _direction; }
  void Move(IProjectile& projectile) override;

 private:
  ember::Vec2 _startPos, _endPos, _delta;
  float _arcHeight, _totalDistance, _invTotalDistance, _startScale, _endScale, _maxScale;
  float _currentDistance = 0;
  ember::Vec2 _direction;
};

// Progress by travelled distance (Speed) or by elapsed time (Duration).
enum class EArcProgressMode { Speed = 0, Duration = 1 };

// An arc bulging along y (a negative height bends it down); done at progress 0.999.
class ProjectileArcMovementVertical final : public IProjectileMovement {
 public:
  // A duration above 0 runs the arc in that time, otherwise at the fly speed.
  ProjectileArcMovementVertical(ember::Vec2 startPos, ember::Vec2 endPos, float arcHeight, bool isRotate,
                                float duration);
  ember::Vec2 Direction() const override { return _direction; }
  void Move(IProjectile& projectile) override;
  float TotalDistance() const { return _totalDistance; }

 private:
  ember::Vec2 _startPos, _endPos, _delta;
  float _arcHeight;
  bool _isRotate;
  float _totalDistance, _invTotalDistance, _currentDistance = 0, _duration, _time = 0;
  EArcProgressMode _mode;
  ember::Vec2 _direction;
};

// An arc bulging along x, to the right or the left at random; past its end it flies straight on.
class ProjectileArcMovementHorizontal final : public IProjectileMovement {
 public:
  ProjectileArcMovementHorizontal(ember::Vec2 startPos, ember::Vec2 endPos, float arcWidth, float duration);
  ember::Vec2 Direction() const override { return _direction; }
  void Move(IProjectile& projectile) override;
  ember::Vec2 GetPoint(float t) const;
  float ArcWidth() const { return _arcWidth; }

 private:
  ember::Vec2 _startPos, _endPos, _delta;
  float _arcWidth;
  float _totalDistance, _invTotalDistance, _currentDistance = 0, _duration, _time = 0;
  EArcProgressMode _mode;
  bool _continueStraight = false;
  ember::Vec2 _direction;
};

// Out to the target along one bulge and back to the fire point along the mirrored one. In Speed mode it
// travels at constant speed along the curve, by a table of sampled lengths of each leg.
class ProjectileBoomerangArcMovementHorizontal final : public IProjectileMovement {
 public:
  static constexpr int PathSamples = 24;
  using LengthTable = std::array<float, PathSamples + 1>;
  enum class Phase { Outbound = 0, Returning = 1 };

  ProjectileBoomerangArcMovementHorizontal(ember::Vec2 startPos, ember::Vec2 endPos, float arcWidth,
                                           bool isRotate, float duration);
  ember::Vec2 Direction() const override { return _direction; }
  void Move(IProjectile& projectile) override;
  Phase CurrentPhase() const { return _phase; }
  float OutboundPathLength() const { return _outboundPathLength; }
  float ReturnPathLength() const { return _returnPathLength; }

  static ember::Vec2 Point(ember::Vec2 from, ember::Vec2 to, float width, float t);
  static LengthTable BuildCumulativeLengths(ember::Vec2 from, ember::Vec2 to, float width,
                                            float& totalLength);
  static float GetTByDistance(float distance, float totalLength, const LengthTable& table);

 private:
  float Advance();
  ember::Vec2 LegPoint(float t) const;
  void UpdateDirectionAndRotation(IProjectile& projectile, float t, ember::Vec2 p);

  ember::Vec2 _startPos, _endPos;
  float _arcWidth;
  float _outboundPathLength = 0, _returnPathLength = 0;
  LengthTable _outboundCumulativeLengths{}, _returnCumulativeLengths{};
  bool _isRotate;
  float _currentDistance = 0, _duration, _time = 0;
  EArcProgressMode _mode;
  Phase _phase = Phase::Outbound;
  ember::Vec2 _direction;
  float speed_ = 0;  // the fly speed of the frame being advanced
};

}  // namespace emberwall
