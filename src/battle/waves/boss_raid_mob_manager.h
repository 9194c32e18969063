// The spawner of the boss raid: no waves, only the week's raid boss at the raid spawn point, on its own rows
// of the boss-raid table. The heroes wait, blocked, until its entrance ends.
#pragma once

#include "battle/waves/mob_manager.h"

namespace emberwall {

class BossRaidMobManager : public MobManager {
 public:
  void SpawnRaidBoss(const std::string& bossId) override;

  DESCRIBE(BossRaidMobManager, MobManager)
};

}  // namespace emberwall
