// The streak that flies from a chosen in-run card to each board cell it buffs, in the card tier's colour: a
// random high lob that eases out towards the cell, its head turned along the flight. On arrival it calls
// the arrival action (unless the condition says no) and switches itself off; it is never reused, and the
// pools' clean-up destroys it.
#pragma once

#include <functional>

#include "config/table_enums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/trail_renderer.h"

namespace emberwall {

class AnimatedCardTrailFx final : public ember::Component {
 public:
  float moveTimeMin = 0.8f;  // seconds of game time, drawn per flight
  float moveTimeMax = 1.5f;
  float heightMin = 2;  // units of the lob's peak above the straight line
  float heightMax = 5;
  ember::Ref<ember::scene::TrailRenderer> trailRenderer;
  ember::Ref<ember::scene::SpriteRenderer> spriteRenderer;

  void Setup(ember::Vec2 start, ember::Vec2 end, ECardTier eCardTier,
             std::function<void(ember::Vec2)> onArriveCallback,
             std::function<bool()> canInvokeOnArriveCallback = {});
  // Common to Mythic take the colour table's card-tier colour, any other tier white.
  static ember::Color TierColour(ECardTier tier);

  float MoveTime() const { return move_time_; }
  float Height() const { return height_; }
  // The point of the flight at eased progress e.
  ember::Vec2 PointAt(float e) const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  ember::Vec2 start_pos_{0, 0}, end_pos_{0, 0};
  float time_ = 0, move_time_ = 1, height_ = 0;
  bool flying_ = false;
  std::function<void(ember::Vec2)> on_arrive_;
  std::function<bool()> can_invoke_on_arrive_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(AnimatedCardTrailFx, ember::Component, moveTimeMin, moveTimeMax, heightMin, heightMax)
};

}  // namespace emberwall
