/*
 * Checks that the tier has a template, spawns its trail from the pool and hands over the flight,
 * so that the arrival callback is passed on or run at once.
 */
#include "battle/board/trail_fx_manager.h"

#include <stdexcept>

#include "presentation/fx/in_game_fx_summon_trail.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void TrailFxManager::PlayFxTrail(HeroTier heroTier, ember::Vec2 startPos, ember::Vec2 endPos,
                                 std::function<void()> onTrailReachTarget) {
  int tier = static_cast<int>(heroTier);
  // The list may be shorter than the enum: with three templates, tier value 3 throws although it
  // is a valid tier.
  if (tier < 0 || tier > static_cast<int>(HeroTier::Mythic) ||
      static_cast<std::size_t>(tier) >= poolEntriesTrail.size()) {
    throw std::out_of_range("heroTier");
  }
  auto* trail = PoolManager::Ins().Spawn<InGameFxSummonTrail>(
      poolEntriesTrail[static_cast<std::size_t>(tier)], startPos, 0);
  if (!trail) {
    // The pool has said why; the hero still lands, only without its flight.
    if (onTrailReachTarget) onTrailReachTarget();
    return;
  }
  trail->Setup(startPos, endPos, std::move(onTrailReachTarget));
}

}  // namespace emberwall
