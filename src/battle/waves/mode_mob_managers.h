// The wave spawner of each game mode.
#pragma once

#include "battle/waves/boss_raid_mob_manager.h"
#include "battle/waves/campaign_mob_manager.h"
#include "battle/waves/mob_manager.h"

namespace emberwall {

// The gameplay tutorials' spawner: their steps start each wave and decide when it is cleared.
class TutorialMobManager : public MobManager {
 public:
  // Every enemy the wave's rows name has been spawned.
  bool IsFullySpawned() const { return enemiesSpawned >= totalEnemiesInWave; }

 protected:
  int totalEnemiesInWave = 0;
  int enemiesSpawned = 0;

  DESCRIBE(TutorialMobManager, MobManager)
};

// TODO(waves): the spawners of the other modes; until they are built they spawn nothing.
class GoldenDwarfMobManager : public MobManager {
  DESCRIBE(GoldenDwarfMobManager, MobManager)
};
class SpellCasterMobManager : public MobManager {
  DESCRIBE(SpellCasterMobManager, MobManager)
};

}  // namespace emberwall
