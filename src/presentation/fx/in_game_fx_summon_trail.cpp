/*
 * Setup resets the pooled object's looks and launches the arc; the arc's arrival leads to Arrive,
 * which runs the caller's action, hides the head and releases the object after a wait.
 */
#include "presentation/fx/in_game_fx_summon_trail.h"

#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/trail_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/movers/arc_movement.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void InGameFxSummonTrail::Awake() {
  if (!arcMovement) arcMovement = GetComponent<ArcMovement>();
}

void InGameFxSummonTrail::Setup(ember::Vec2 startPos, ember::Vec2 endPos,
                                std::function<void()> onTrailReachTarget) {
  // Cleared before the move, or the trail would draw a streak from where the last flight ended to
  // the new start.
  if (ember::scene::TrailRenderer* renderer = trail.Get()) renderer->Clear();
  SetWorldPosition(startPos);
  if (ember::scene::SpriteRenderer* sprite = sprRen.Get()) sprite->SetEnabled(true);
  if (ember::scene::TrailRenderer* renderer = trail.Get()) renderer->SetEnabled(true);
  ArcMovement* arc = arcMovement.Get();
  if (!arc) return;
  // With 12 and 18 the bend is a whole number from 12 to 17.
  arc->SetMaxHeightY(static_cast<float>(RandomInt(min_height_y_, max_height_y_)));
  // Half the signed distance: from x 2 to x 8 gives 3, and the way back gives -3.
  arc->SetMaxHeightX((endPos.x - startPos.x) * 0.5f);
  arc->Launch(startPos, endPos);
  ember::Ref<InGameFxSummonTrail> self = this;
  arc->OnTriggerTarget = [self, on_reach = std::move(onTrailReachTarget)] {
    if (InGameFxSummonTrail* alive = self.Get()) alive->Arrive(on_reach);
  };
}

ember::Task<void> InGameFxSummonTrail::Arrive(std::function<void()> on_reach) {
  if (on_reach) on_reach();
  if (ember::scene::SpriteRenderer* sprite = sprRen.Get()) sprite->SetEnabled(false);  // the trail fades on
  co_await ember::Delay(time_delay_);
  ReturnToPool();
}

void InGameFxSummonTrail::ReturnToPool() { PoolManager::Ins().Release(this); }

}  // namespace emberwall
