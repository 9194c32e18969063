/*
 * Moves a node along an arc between two points over a randomly drawn time, then reports the
 * arrival and switches the node off. Setup stores the flight and sets flying_, Update advances it
 * each frame, and OnDisable drops the callbacks and the flag, so nothing moves again until Setup
 * is called anew.
 */
#include "presentation/fx/animated_card_trail_fx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "foundation/random_draw.h"

namespace emberwall {

void AnimatedCardTrailFx::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&AnimatedCardTrailFx::trailRenderer>("trailRenderer", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&AnimatedCardTrailFx::spriteRenderer>("spriteRenderer", /*optional=*/true));
}

ember::Color AnimatedCardTrailFx::TierColour(ECardTier tier) {
  int index = static_cast<int>(tier);
  if (index < 1 || index > 5) return ember::Color::White();
  return GlobalDataConfigLoader::Instance<ColorGlobalDataConfig>("ColorGlobalDataConfig")
      .GetColorByIngameCardTier(tier);
}

void AnimatedCardTrailFx::Setup(ember::Vec2 start, ember::Vec2 end, ECardTier eCardTier,
                                std::function<void(ember::Vec2)> onArriveCallback,
                                std::function<bool()> canInvokeOnArriveCallback) {
  start_pos_ = start;
  end_pos_ = end;
  on_arrive_ = std::move(onArriveCallback);
  can_invoke_on_arrive_ = std::move(canInvokeOnArriveCallback);
  time_ = 0;
  move_time_ = RandomReal(moveTimeMin, moveTimeMax);
  height_ = RandomReal(heightMin, heightMax);
  flying_ = true;
  ember::Color colour = TierColour(eCardTier);
  if (ember::scene::TrailRenderer* trail = trailRenderer.Get()) {
    // The keys take the colour and keep their own alpha, so the ribbon still fades along its length.
    trail->colour_start = colour.WithAlpha(trail->colour_start.a);
    trail->colour_end = colour.WithAlpha(trail->colour_end.a);
  }
  if (ember::scene::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->tint = colour;
}

ember::Vec2 AnimatedCardTrailFx::PointAt(float e) const {
  ember::Vec2 along = start_pos_ + (end_pos_ - start_pos_) * std::clamp(e, 0.0f, 1.0f);
  // The lift 4e(1-e) is 0 at both ends and 1 at e = 0.5, so height_ is the peak: a height of 4
  // adds 3 at e = 0.25. It uses the unclamped e, so past 1 it turns negative.
  return along + ember::Vec2(0, 4 * height_ * e * (1 - e));
}

void AnimatedCardTrailFx::Update() {
  if (!flying_) return;
  time_ += static_cast<float>(Time().delta);
  // A move time of 0 or less counts as already arrived, which avoids the division.
  float u = move_time_ > 0 ? time_ / move_time_ : 1;
  ember::Node& node = GetNode();
  if (u >= 1) {
    node.SetWorldPosition(end_pos_);
    flying_ = false;
    // Copies, because the action may disable this node, and OnDisable would then empty the members
    // while they are being called.
    std::function<void(ember::Vec2)> arrive = on_arrive_;
    std::function<bool()> can = can_invoke_on_arrive_;
    if (arrive && (!can || can())) arrive(end_pos_);
    node.SetActive(false);
    return;
  }
  // Half of the time covers 0.875 of the way.
  float e = 1 - std::pow(1 - u, 3.0f);  // ease-out cubic
  ember::Vec2 here = PointAt(e);
  node.SetWorldPosition(here);
  // The heading comes from a point slightly ahead. Near the end that point passes e = 1, where the
  // straight part stops but the lift goes below zero, so the head still points down.
  ember::Vec2 d = PointAt(e + 0.01f) - here;
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Two points that nearly coincide give no usable direction, so the last rotation stays.
  if (length > 1e-5f && length * length >= 1e-10f) {
    node.SetRotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
  }
}

void AnimatedCardTrailFx::OnDisable() {
  on_arrive_ = nullptr;
  can_invoke_on_arrive_ = nullptr;
  flying_ = false;
}

}  // namespace emberwall
