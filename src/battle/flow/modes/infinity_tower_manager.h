// The infinity tower's service: floors and trade-offs.
#pragma once

#include <vector>

#include "battle/flow/game_mode_service.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

struct InGameCardDataConfig;

// TODO(infinity-tower): declared with neutral answers until it is built.
class InfinityTowerManager : public Singleton<InfinityTowerManager>, public GameModeService {
 public:
  void StartRun(LevelManager& level) override {
    Init();
    SetLevelManager(&level);
  }
  void EndRun() override { CleanUp(); }
  void SetLevelManager(LevelManager* level) {}
  // `amount` distinct tower cards of the tier.
  std::vector<const InGameCardDataConfig*> GetRandomCardsByTier(HeroTier tier, int amount) { return {}; }

  DESCRIBE(InfinityTowerManager, ember::Component)
};

}  // namespace emberwall
