// The trail that flies from the summon button to a board cell when a hero is summoned: a curved flight with
// a random high bend. On arrival the caller shows the hero, the head vanishes while the trail fades, and
// half a second later the trail goes back to its pool.
#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/trail_renderer.h"
#include "presentation/cached_behaviour.h"
#include "presentation/movers/arc_movement.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class InGameFxSummonTrail final : public CachedBehaviour, public IPooledObject {
 public:
  ember::Ref<ember::scene::TrailRenderer> trail;
  ember::Ref<ember::scene::SpriteRenderer> sprRen;
  ember::Ref<ArcMovement> arcMovement;  // the object's own when the template names none

  // Places the trail at the start and flies it to the fixed end point; `onTrailReachTarget` is called once
  // on arrival, and replaces the action of an earlier flight.
  void Setup(ember::Vec2 startPos, ember::Vec2 endPos, std::function<void()> onTrailReachTarget);
  void ReturnToPool() override;

 private:
  float time_delay_ = 0.5f;  // seconds from arrival to release
  int min_height_y_ = 12;    // the vertical bend, a whole number from min up to but not including max
  int max_height_y_ = 18;

  ember::Task<void> Arrive(std::function<void()> on_reach);

 protected:
  void Awake() override;

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(
        ember::detail::MakeField<&InGameFxSummonTrail::arcMovement>("arcMovement", /*optional=*/true));
  }
  DESCRIBE(InGameFxSummonTrail, CachedBehaviour, trail, sprRen)
};

}  // namespace emberwall
