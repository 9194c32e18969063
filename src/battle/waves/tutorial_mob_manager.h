// The gameplay tutorials' wave spawner. It spawns a wave's profiles as the campaign does but never moves the
// level on: the tutorial's steps start each wave and decide, from IsFullySpawned and the living, when it is
// cleared. Every enemy it spawns goes to the running tutorial's manager; the tutorial's raid boss is not
// counted among the living.
#pragma once

#include <string>

#include "battle/waves/campaign_mob_manager.h"

namespace emberwall {

class TutorialMobManager : public CampaignMobManager {
 public:
  void StartSpawningEnemy(const EnemyWaveDataConfig& dataConfig) override;
  void SpawnRaidBoss(const std::string& bossId) override;
  // Every enemy the wave's rows name has been spawned. A row that spawns nothing keeps it false.
  bool IsFullySpawned() const { return enemiesSpawned >= totalEnemiesInWave; }
  int TotalEnemiesInWave() const { return totalEnemiesInWave; }

 protected:
  void SpawnSingleEnemy(EnemyPoolData& entry) override;
  void OnFinalWaveCleared() override {}

 private:
  int totalEnemiesInWave = 0;
  int enemiesSpawned = 0;

  DESCRIBE(TutorialMobManager, CampaignMobManager)
};

}  // namespace emberwall
