// Moves a node in a straight line at a steady speed (units per second) until it is paused or the node is
// gone.
#pragma once

#include "engine/core/object.h"
#include "presentation/movers/i_movement.h"

namespace emberwall {

class LinearMover final : public IMovement, public IMovementByDirection {
 public:
  // A direction too short to have one leaves the node standing.
  void Init(ember::Node& transform, float speed, ember::Vec2 direction) override;
  void Tick(float deltaTime) override;
  void Pause() override { is_paused_ = true; }
  void Resume() override { is_paused_ = false; }

 private:
  ember::Ref<ember::Node> transform_;
  ember::Vec2 direction_{0, 0};  // unit vector, or zero
  bool is_paused_ = false;
  float speed_ = 0;
};

}  // namespace emberwall
