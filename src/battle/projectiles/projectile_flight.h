// What a flight path moves and the flight path itself. A firing ability builds a new path for each shot and
// hands it to the projectile, which calls Move once a frame while it flies and ends the flight when the path
// says it is done (or its own life time runs out). Hero projectiles, enemy shots and some hero deliveries all
// answer IProjectile, so any of them can be flown by any path.
//
// The battlefield is the x-y plane. A path that turns the visual turns it about the view axis by the angle of
// its travel plus 90 degrees, so that the picture's local down axis points where it goes (the cone path uses
// minus 90: the picture's up axis leads).
#pragma once

#include "engine/core/math.h"

namespace ember {
class Node;
}

namespace emberwall {

class IProjectile {
 public:
  virtual ~IProjectile() = default;
  // The node a path moves, and the visual it turns (may be null).
  virtual ember::Node* Tf() const = 0;
  virtual ember::Node* TfRenderer() const = 0;
  virtual ember::Vec2 WorldPos() const = 0;
  virtual void SetWorldPos(ember::Vec2 position) = 0;
  // World units a second.
  virtual float FlySpeed() const = 0;
  virtual void SetFlySpeed(float speed) = 0;
};

class IProjectileMovement {
 public:
  virtual ~IProjectileMovement() = default;
  // The current direction of travel: unit length, or zero for the paths that follow the projectile's facing.
  virtual ember::Vec2 Direction() const = 0;
  // One frame of flight, by the frame's scaled time.
  virtual void Move(IProjectile& projectile) = 0;
  virtual bool IsMovingDone() const { return isMovingDone_; }
  virtual void SetIsMovingDone(bool done) { isMovingDone_ = done; }

 protected:
  bool isMovingDone_ = false;
};

namespace flight {

// v / |v| when |v| > 0.00001, else zero.
ember::Vec2 Normalize(ember::Vec2 v);
float Clamp01(float t);
// The frame's scaled seconds.
float FrameDelta();
// A uniform draw in [0, 1] from the game's one random generator.
float RandomValue();
// Turns the visual about the view axis by atan2(direction) + offset degrees, in world space.
void TurnVisual(IProjectile& projectile, ember::Vec2 direction, float offset_degrees);
// The node's rotation in world space, in degrees.
float WorldRotation(const ember::Node& node);
void SetWorldRotation(ember::Node& node, float degrees);

}  // namespace flight

}  // namespace emberwall
