// Throws a node in an arc to a fixed point in a set time: the hero deliveries that are lobbed onto the
// field. The arc rises `arcHeight` units above the straight line at half time; the scale runs from the start
// scale to the end scale and swells towards the maximum at the top of the arc, or follows a curve over the
// flight's progress. At the end the node lands on the point with the end scale and the action is called
// once; later ticks do nothing.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "presentation/movers/i_movement.h"
#include "presentation/movers/key_curve.h"

namespace emberwall {

class ParabolicMover final : public IMovement {
 public:
  // Starts from the node's place; negative heights and scales count as 0, a duration under 0.1 ms as 0.1 ms.
  ParabolicMover(ember::Node& transform, ember::Vec2 target_position, float duration, float arc_height,
                 std::function<void()> on_complete, float start_scale = 1, float end_scale = 1,
                 float max_scale = 1, std::optional<KeyCurve> scale_curve = std::nullopt);

  void Tick(float deltaTime) override;
  void Pause() override { is_paused_ = true; }
  void Resume() override { is_paused_ = false; }
  bool Done() const { return done_; }

 private:
  ember::Ref<ember::Node> transform_;
  ember::Vec2 start_position_;
  ember::Vec2 delta_;  // target - start
  float inv_duration_;
  float arc_height_;
  float start_scale_, end_scale_, max_scale_;
  std::function<void()> on_complete_;
  std::optional<KeyCurve> scale_curve_;
  float elapsed_time_ = 0;
  bool is_paused_ = false;
  bool done_ = false;
};

}  // namespace emberwall
