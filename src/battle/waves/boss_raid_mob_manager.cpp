/*
 * Puts the raid boss on the field and strengthens it by the stage chosen in the save. The boss is
 * first initialised without modifiers, then its hit point and damage percents are added through
 * its stat modifier. Without save data it counts as stage one.
 */
#include "battle/waves/boss_raid_mob_manager.h"

#include <algorithm>
#include <memory>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/run/hero_manager.h"
#include "config/modify_stat_data.h"
#include "player/boss_raid_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

void BossRaidMobManager::SpawnRaidBoss(const std::string& bossId) {
  const PoolEntry* entry = GetEnemyPoolEntry(bossId);
  if (!entry) return;
  HeroManager::Ins().ChangeAllHeroBlockState(true);
  EnemyControllerBase* boss = SpawnFromPool(*entry, GetBossRaidSpawnPoint());
  if (!boss) return;
  ModifyStatDataList none;
  boss->OnInit(none, nullptr);
  UserDataManager* save = UserDataManager::Find();
  const UserData* data = save ? save->GetUserData() : nullptr;
  // Stage 3 gives 2 steps: with hpPercent 50 and stageHpPercent 20 the boss gets 50 + 2 * 20 = 90
  // percent more hit points. A stage of 0 or 1 gives no steps.
  const int above_first = data && data->BossRaidData ? std::max(0, data->BossRaidData->selectedStage - 1) : 0;
  // Added once the boss has its row, each one working its stat out again (a full boss at the new maximum).
  if (EnemyStatModifier* stats = boss->StatModifier()) {
    stats->AddModifyStat(std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent,
                                                          hpPercent + above_first * stageHpPercent));
    stats->AddModifyStat(std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Percent,
                                                          above_first * stageDamagePercent));
  }
}

}  // namespace emberwall
