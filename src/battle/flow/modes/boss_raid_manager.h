// The boss raid's service: the chosen stage and its buffs.
#pragma once

#include "battle/flow/game_mode_service.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(boss-raid): declared with neutral answers until it is built.
class BossRaidManager : public Singleton<BossRaidManager>, public GameModeService {
 public:
  void StartRun(LevelManager& level) override { Init(); }
  void EndRun() override { CleanUp(); }

  DESCRIBE(BossRaidManager, ember::Component)
};

}  // namespace emberwall
