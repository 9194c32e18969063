// The wave spawner of infinity-tower runs: the campaign's wave machinery with the tower's differences. A
// profile's entry passes the wave-profile rules before it spawns; enemies spawn on a lane (bosses in the
// middle, and a world-boss profile like any other, since the tower has no raid boss to lift its block), keep
// their own stat rows and are scaled by the floor. A cleared wave is announced (WaveCleared) for the rules
// that pay for it, and a cleared floor asks the tower service for the choice that leads to the next floor
// instead of ending the run.
#pragma once

#include "battle/waves/campaign_mob_manager.h"

namespace emberwall {

class InfinityTowerMobManager : public CampaignMobManager {
 public:
  void SpawnGolem(const std::string& golemId) override;
  // A summon is an enemy of its own kind on the floor: it grows as the floor's enemies of that kind do, not
  // by its summoner's scale (a boss's lighter share, or none for a class that keeps no spawn modifiers).
  ModifyStatDataList SummonModifiers(const EnemyControllerBase& summoner,
                                     const EnemyControllerBase& summon) override;
  // The kind a floor scales an enemy by: its stat row's, read by its id, since one new from the pool has
  // none.
  static EnemyType FloorKindOf(const EnemyControllerBase& enemy);
  // The floor's scale of the enemy's hit points, by its kind.
  static ModifyStatDataList FloorModifiers(const EnemyControllerBase& enemy, int floor);

 protected:
  EnemyPoolData* AddWaveEntry(EnemySpawnProfileDataConfig& profile) override;
  void OnProfileStarting(EnemyPoolData& entry, const EnemySpawnProfileDataConfig& row) override;
  void SpawnSingleEnemy(EnemyPoolData& entry) override;
  void OnFinalWaveCleared() override;
  void OnWaveCleared() override;

 private:
  // The floor's scale and, for a class whose set-up leaves it out, the run's spawn rules; then the set-up.
  void InitSpawned(EnemyControllerBase& enemy);

  DESCRIBE(InfinityTowerMobManager, CampaignMobManager)
};

}  // namespace emberwall
