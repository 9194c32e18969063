/*
 * Spawns tower enemies and golems with hit points scaled by the current floor and the enemy's
 * kind. A wave profile becomes an entry in AddWaveEntry, passes the wave-profile rules in
 * OnProfileStarting, and yields enemies through SpawnSingleEnemy. Both enemies and golems go
 * through InitSpawned, which gathers the modifiers before the set-up that consumes them. The floor
 * is read anew for each spawn, and clearing the final wave hands control to the tower service.
 */
#include "battle/waves/infinity_tower_mob_manager.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_boss.h"
#include "battle/enemies/enemy_boss_raid.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/golem.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/modifiers/enemy_wave_profile_modifier_pipeline.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "engine/core/error.h"
#include "foundation/event_dispatcher.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

// Floor 1 stands in when there is no tower service or no level.
int CurrentFloor() {
  InfinityTowerManager* tower = InfinityTowerManager::Find();
  InfinityTowerLevelManager* level = tower ? tower->LevelManager() : nullptr;
  return level ? level->CurrentFloor() : 1;
}

// Regular enemies, golems and the campaign boss run the run's spawn rules in their own set-up; these boss
// classes do not, so the spawner runs them, and every tower enemy gets each rule's modifiers once.
bool SetupRunsSpawnRules(const EnemyControllerBase& enemy) {
  return !dynamic_cast<const EnemyBossP2*>(&enemy) && !dynamic_cast<const EnemyBossTus*>(&enemy) &&
         !dynamic_cast<const EnemyBossRaid*>(&enemy);
}

}  // namespace

EnemyType InfinityTowerMobManager::FloorKindOf(const EnemyControllerBase& enemy) {
  // An enemy new from its pool has no row yet: its set-up finds it, after the floor's scale is chosen.
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  if (const EnemyBasicStatDataConfig* row =
          table ? table->GetEnemyBasicStatDataConfig(EnemyIdOf(enemy)) : nullptr)
    return row->type;
  // Reached when the table has no row for the id; an enemy without stats either is scaled as kind
  // None.
  const EnemyStatModifier* stats = enemy.StatModifier();
  return stats ? stats->GetEnemyType() : EnemyType::None;
}

ModifyStatDataList InfinityTowerMobManager::FloorModifiers(const EnemyControllerBase& enemy, int floor) {
  const int kind = static_cast<int>(FloorKindOf(enemy));
  return {std::make_shared<ModifyStatData>(
      EStatType::Hp, EValueModifyType::Percent,
      static_cast<float>(Formula::GetInfinityTowerEnemyHpScaleByFloor(floor, kind)))};
}

EnemyPoolData* InfinityTowerMobManager::AddWaveEntry(EnemySpawnProfileDataConfig& profile) {
  // Templates are looked up by the id without spaces, so a row that writes "Stone Bat" finds the
  // template StoneBat.
  const std::string id = RemoveSpaces(profile.id);
  EnemyControllerBase* prefab = GetEnemyPrefabById(id);
  if (!prefab) {
    ember::LogError(fmt::format("[Tower] no enemy template for {}", id));
    // Null tells the caller that this profile has no entry; the log names the id that failed.
    return nullptr;
  }
  return &AppendWaveEntry(*prefab, profile);
}

void InfinityTowerMobManager::OnProfileStarting(EnemyPoolData& entry, const EnemySpawnProfileDataConfig&) {
  // The rules work on the entry, which holds its own copy of the profile's numbers, so the row
  // stays as configured.
  EnemyWaveProfileModifierPipeline::Modify(entry);
}

void InfinityTowerMobManager::InitSpawned(EnemyControllerBase& enemy) {
  ModifyStatDataList modifiers = FloorModifiers(enemy, CurrentFloor());
  // Modifiers must be complete before OnInit. Running the rules here for a class whose set-up runs
  // them too would apply them twice.
  if (!SetupRunsSpawnRules(enemy)) EnemyStatModifierPipeline::Modify(enemy, modifiers);
  enemy.OnInit(modifiers, nullptr);
}

void InfinityTowerMobManager::SpawnSingleEnemy(EnemyPoolData& entry) {
  const ember::Vec2 position =
      entry.IsWaveType(EWaveProfileType::Boss) ? GetBossAndGolemSpawnPoint() : GetSpawnPoint();
  EnemyControllerBase* enemy = SpawnFromPool(entry.poolEntry, position);
  // A failed spawn leaves the count untouched, so spawned counts just the enemies that really came
  // out of the pool.
  if (!enemy) return;
  InitSpawned(*enemy);
  // The enemy joins the list after its set-up, so the alive count does not include it while OnInit
  // runs.
  AddEnemiesAlive(*enemy);
  entry.spawned += 1;
}

void InfinityTowerMobManager::SpawnGolem(const std::string& golemId) {
  const std::string id = RemoveSpaces(golemId);
  EnemyControllerBase* prefab = GetEnemyPrefabById(id);
  // The template's class is checked before anything leaves the pool, so the id of a regular enemy
  // spawns nothing here.
  if (!prefab || !dynamic_cast<Golem*>(prefab)) return;
  const PoolEntry* pool = GetEnemyPoolEntry(id);
  EnemyControllerBase* golem = pool ? SpawnFromPool(*pool, GetBossAndGolemSpawnPoint()) : nullptr;
  if (!golem) return;
  // The golem gets the floor's scale for its own kind, not the challenge wave's scale that the
  // base spawner asks GolemChallengeManager for.
  InitSpawned(*golem);
  golemsAlive.emplace_back(*golem);
}

ModifyStatDataList InfinityTowerMobManager::SummonModifiers(const EnemyControllerBase&,
                                                            const EnemyControllerBase& summon) {
  // The base spawner calls this before the summon's OnInit, which works because FloorKindOf can
  // read the row by id alone.
  return FloorModifiers(summon, CurrentFloor());
}

void InfinityTowerMobManager::OnFinalWaveCleared() {
  if (InfinityTowerManager* tower = InfinityTowerManager::Find()) tower->PendingNextFloor();
}

void InfinityTowerMobManager::OnWaveCleared() { EventDispatcher::Instance().PostEvent(EventID::WaveCleared); }

}  // namespace emberwall
