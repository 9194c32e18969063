// A bare projectile on a node, flown frame by frame on the engine's clock.
#pragma once

#include "battle/projectiles/projectile_flight.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall::testing {

class FlyingDot final : public IProjectile {
 public:
  explicit FlyingDot(ember::Node& node, ember::Node* visual = nullptr) : node_(node), visual_(visual) {}
  ember::Node* Tf() const override { return &node_; }
  ember::Node* TfRenderer() const override { return visual_; }
  ember::Vec2 WorldPos() const override { return node_.WorldPosition(); }
  void SetWorldPos(ember::Vec2 position) override { node_.SetWorldPosition(position); }
  float FlySpeed() const override { return speed; }
  void SetFlySpeed(float value) override { speed = value; }
  float speed = 1;

 private:
  ember::Node& node_;
  ember::Node* visual_;
};

class FlightFixture {
 protected:
  FlightFixture()
      : scene_(engine_.CreateScene("Battle")),
        node_(scene_.AddChild("Shot")),
        visual_(node_.AddChild("Picture")),
        dot_(node_, &visual_) {}

  // One frame of `dt` scaled seconds, then one step of the path.
  void Step(IProjectileMovement& path, float dt) {
    engine_.Frame(dt);
    path.Move(dot_);
  }
  // Frames of `dt` until `seconds` have passed.
  void Fly(IProjectileMovement& path, float seconds, float dt) {
    for (float t = 0; t + dt * 0.5f < seconds; t += dt) Step(path, dt);
  }

  ember::Engine engine_;
  ember::Node& scene_;
  ember::Node& node_;
  ember::Node& visual_;
  FlyingDot dot_;
};

}  // namespace emberwall::testing
