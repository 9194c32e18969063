// The wave spawner of blood-path runs: the campaign's wave machinery, with the path's stat rules on each
// profile's count and timings and on every enemy's hit points and move speed. Boss profiles are announced
// while the wave loads, and each profile passes the wave-profile modifiers before it starts.
#pragma once

#include "battle/waves/campaign_mob_manager.h"

namespace emberwall {

class BloodPathMobManager : public CampaignMobManager {
 protected:
  EnemyPoolData* AddWaveEntry(EnemySpawnProfileDataConfig& row) override;
  void OnProfileStarting(EnemyPoolData& entry, const EnemySpawnProfileDataConfig& row) override;
  void SpawnSingleEnemy(EnemyPoolData& entry) override;

  DESCRIBE(BloodPathMobManager, CampaignMobManager)
};

}  // namespace emberwall
