/*
 * Adds tutorial bookkeeping to the campaign spawner: each wave resets a total and a count, and
 * each enemy that really appears raises the count and is handed to the manager of the current
 * tutorial mode.
 */
#include "battle/waves/tutorial_mob_manager.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/game_manager.h"
#include "battle/modifiers/modify_stat_data_list.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "foundation/extension_text.h"

namespace emberwall {

void TutorialMobManager::StartSpawningEnemy(const EnemyWaveDataConfig& dataConfig) {
  // Both counts are set before the base starts, so a spawn made during that call already belongs
  // to the new wave.
  totalEnemiesInWave = dataConfig.GetTotalEnemies();
  enemiesSpawned = 0;
  CampaignMobManager::StartSpawningEnemy(dataConfig);
}

void TutorialMobManager::SpawnSingleEnemy(EnemyPoolData& entry) {
  const std::size_t before = enemiesAlive.size();
  CampaignMobManager::SpawnSingleEnemy(entry);
  // The base call reports nothing, so a longer list is the sign that an enemy was spawned and is
  // now last.
  if (enemiesAlive.size() <= before) return;
  ++enemiesSpawned;
  EnemyControllerBase* enemy = enemiesAlive.back().Get();
  const GameManager* game = GameManager::Find();
  if (!enemy || !game) return;
  if (game->GamePlayMode() == EGamePlayMode::Tutorial) {
    if (TutorialGamePlay1Manager* tutorial = TutorialGamePlay1Manager::Find()) tutorial->CacheEnemy(enemy);
  } else if (game->GamePlayMode() == EGamePlayMode::Tutorial2) {
    if (TutorialGamePlay2Manager* tutorial = TutorialGamePlay2Manager::Find()) tutorial->CacheEnemy(enemy);
  }
}

void TutorialMobManager::SpawnRaidBoss(const std::string& bossId) {
  const PoolEntry* entry = GetEnemyPoolEntry(RemoveSpaces(bossId));
  EnemyControllerBase* boss = entry ? SpawnFromPool(*entry, GetBossRaidSpawnPoint()) : nullptr;
  if (!boss) return;
  ModifyStatDataList none;
  boss->OnInit(none, nullptr);
}

}  // namespace emberwall
