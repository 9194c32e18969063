// The infinity tower's service: floors and trade-offs.
#pragma once

#include <vector>

#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

struct InGameCardDataConfig;
class LevelManager;

// TODO(infinity-tower): declared with neutral answers until it is built.
class InfinityTowerManager : public Singleton<InfinityTowerManager> {
 public:
  void SetLevelManager(LevelManager* level) {}
  // `amount` distinct tower cards of the tier.
  std::vector<const InGameCardDataConfig*> GetRandomCardsByTier(HeroTier tier, int amount) { return {}; }

  DESCRIBE(InfinityTowerManager, ember::Component)
};

}  // namespace emberwall
