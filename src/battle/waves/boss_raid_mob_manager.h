// The spawner of the boss raid: no waves, only the week's raid boss at the raid spawn point, on its own rows
// of the boss-raid table, stronger at each stage. The heroes wait, blocked, until its entrance ends.
#pragma once

#include "battle/waves/mob_manager.h"

namespace emberwall {

class BossRaidMobManager : public MobManager {
 public:
  // The raid's boss has this percent more hit points than its row gives, and each stage above the first adds
  // the stage percents to its hit points and damage.
  float hpPercent = 0;
  float stageHpPercent = 0;
  float stageDamagePercent = 0;

  void SpawnRaidBoss(const std::string& bossId) override;

  DESCRIBE(BossRaidMobManager, MobManager, hpPercent, stageHpPercent, stageDamagePercent)
};

}  // namespace emberwall
