// Moves a node at a steady speed (units per second) to a fixed point, lands it exactly there, calls its
// action once and pauses itself.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "presentation/movers/i_movement.h"

namespace emberwall {

class MoveToPositionMover final : public IMovement {
 public:
  MoveToPositionMover(ember::Node& transform, float speed, ember::Vec2 target_position,
                      std::function<void()> on_reach_target);

  void Tick(float deltaTime) override;
  void Pause() override { is_paused_ = true; }
  void Resume() override { is_paused_ = false; }

 private:
  ember::Ref<ember::Node> transform_;
  ember::Vec2 target_position_;
  float speed_;
  bool is_paused_ = false;
  std::function<void()> on_reach_target_;
};

}  // namespace emberwall
