// Launches the summon trail that flies from where a hero is summoned to its board cell, one template per
// hero tier (Common first), each tinted for its tier. Trails come from the run's pools and go back by
// themselves once they have faded.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class TrailFxManager final : public Singleton<TrailFxManager> {
 public:
  // The trail template of each tier at the tier's value: Common 0 to Mythic 4.
  std::vector<PoolEntry> poolEntriesTrail;

  // Spawns the tier's trail at `startPos` and flies it to `endPos`; `onTrailReachTarget` runs on arrival,
  // or at once when the pool gives no trail.
  // Throws std::out_of_range naming "heroTier" for a tier without a template.
  void PlayFxTrail(HeroTier heroTier, ember::Vec2 startPos, ember::Vec2 endPos,
                   std::function<void()> onTrailReachTarget);

  DESCRIBE(TrailFxManager, ember::Component, poolEntriesTrail)
};

}  // namespace emberwall
