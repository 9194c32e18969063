/*
 * Moves the node from where it stood at construction to a fixed target, adding a parabola to its
 * height and changing its scale on the way. Each tick turns the elapsed time into progress t; at 1
 * or more it sets the exact end position and scale, then runs the completion action.
 */
#include "presentation/movers/parabolic_mover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/node.h"

namespace emberwall {
namespace {

// The tolerance grows with the values: near 1 a gap of about 0.000001 still counts as equal.
bool NearlyEqual(float a, float b) {
  const float difference = std::fabs(a - b);
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return difference <= tolerance;
}

}  // namespace

// The duration is held to at least 0.0001 s to avoid dividing by zero, and negative heights and
// scales become 0.
ParabolicMover::ParabolicMover(ember::Node& transform, ember::Vec2 target_position, float duration,
                               float arc_height, std::function<void()> on_complete, float start_scale,
                               float end_scale, float max_scale, std::optional<KeyCurve> scale_curve)
    : transform_(transform),
      start_position_(transform.WorldPosition()),
      delta_(target_position - start_position_),
      inv_duration_(1 / std::max(duration, 0.0001f)),
      arc_height_(std::max(arc_height, 0.0f)),
      start_scale_(std::max(start_scale, 0.0f)),
      end_scale_(std::max(end_scale, 0.0f)),
      max_scale_(std::max(max_scale, 0.0f)),
      on_complete_(std::move(on_complete)),
      scale_curve_(std::move(scale_curve)) {
  transform.SetScale({start_scale_, start_scale_});
}

void ParabolicMover::Tick(float deltaTime) {
  ember::Node* node = transform_.Get();
  if (is_paused_ || done_ || !node) return;
  elapsed_time_ += deltaTime;
  const float t = elapsed_time_ * inv_duration_;
  if (t >= 1) {
    node->SetWorldPosition(start_position_ + delta_);
    node->SetScale({end_scale_, end_scale_});
    is_paused_ = true;
    // Kept apart from the pause flag, so that Resume cannot start a finished flight again.
    done_ = true;
    // The action may replace or release this mover: nothing of it is touched after the call.
    if (std::function<void()> on_complete = on_complete_) on_complete();
    return;
  }
  const float rise = 4 * t * (1 - t);  // 0 at both ends, 1 at half time
  ember::Vec2 position = start_position_ + t * delta_;
  if (arc_height_ > 0) position.y += rise * arc_height_;
  node->SetWorldPosition(position);

  float s;
  // A curve overrides the start, peak and end scales during the flight; landing still sets the end
  // scale.
  if (scale_curve_) {
    s = scale_curve_->Evaluate(t);
  } else if (NearlyEqual(start_scale_, max_scale_) && NearlyEqual(start_scale_, end_scale_)) {
    return;  // a steady scale is left as the node has it
  } else {
    s = start_scale_ + t * (end_scale_ - start_scale_);
    // Start 1, end 2 and peak 3 at half time: the line gives 1.5, and a rise of 1 lifts it to 3.
    // Without an arc the peak is ignored.
    s += (arc_height_ > 0 ? rise : 0) * (max_scale_ - s);
  }
  node->SetScale({s, s});
}

}  // namespace emberwall
