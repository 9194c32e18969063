#include "battle/waves/boss_raid_mob_manager.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/run/hero_manager.h"
#include "config/modify_stat_data.h"

namespace emberwall {

void BossRaidMobManager::SpawnRaidBoss(const std::string& bossId) {
  const PoolEntry* entry = GetEnemyPoolEntry(bossId);
  if (!entry) return;
  HeroManager::Ins().ChangeAllHeroBlockState(true);
  EnemyControllerBase* boss = SpawnFromPool(*entry, GetBossRaidSpawnPoint());
  if (!boss) return;
  ModifyStatDataList modifiers;
  boss->OnInit(modifiers, nullptr);
}

}  // namespace emberwall
