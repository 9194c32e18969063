/*
 * Applies the blood path's stats at two moments of the campaign's wave flow. While a wave loads,
 * each entry's count and timings are replaced; when an enemy spawns, its hit points and move speed
 * get the path's modifiers on top of the wave scaling. The base class still runs the profiles,
 * countdowns and kills, and reads the values left in the entry.
 */
#include "battle/waves/blood_path_mob_manager.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/modifiers/enemy_wave_profile_modifier_pipeline.h"
#include "config/formulas.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {

EnemyPoolData* BloodPathMobManager::AddWaveEntry(EnemySpawnProfileDataConfig& row) {
  EnemyPoolData* entry = CampaignMobManager::AddWaveEntry(row);
  if (!entry) return nullptr;
  // The announcement goes out here, at load time, because this class's profile-start hook does not
  // post it.
  if (row.IsBossWave()) {
    entry->total = BloodPathManager::IntStatOrBase(EStatKey::BossCount, row.amount);
    EventDispatcher::Instance().PostEvent(EventID::BossAppeared);
  } else {
    entry->total = BloodPathManager::IntStatOrBase(EStatKey::EnemyCount, row.amount);
  }
  entry->timeToNextWaveProfile =
      BloodPathManager::FloatStatOrBase(EStatKey::WaveSpawnTime, row.timeToNextWaveProfile);
  entry->enemySpawnDelay = BloodPathManager::FloatStatOrBase(EStatKey::WaveSpawnTime, entry->enemySpawnDelay);
  // The row belongs to the manager's own copy of the wave, and the next-profile event is built
  // from it, so listeners see the same countdown that the spawner waits for.
  row.timeToNextWaveProfile = entry->timeToNextWaveProfile;
  return entry;
}

// Runs before the spawn loop and the countdown read the entry, so a changed count or delay applies
// to the whole profile. It replaces the campaign's hook, so no boss half-time timer starts.
void BloodPathMobManager::OnProfileStarting(EnemyPoolData& entry, const EnemySpawnProfileDataConfig& row) {
  EnemyWaveProfileModifierPipeline::Modify(entry);
}

void BloodPathMobManager::SpawnSingleEnemy(EnemyPoolData& entry) {
  EnemyControllerBase* enemy = SpawnAtProfilePosition(entry);
  if (!enemy) return;
  if (LevelManager* level = LevelManager::Find()) level->StoreEnemyCodexData(EnemyIdOf(*enemy), 0);

  // The chapter and wave formula is used for each enemy here, without the campaign's choice
  // between two formulas.
  const double hpPercent =
      Formula::GetCampaignEnemyHpScaleByWave(0, Formula::GetCurrentPowerUpChapter(), entry.waveId,
                                             entry.aChapter, entry.rChapter, entry.rWave, entry.mWave);
  const float damagePercent = Formula::GetCampaignEnemyDamageScaleByWave(entry.dmgScale);
  // Hit points appear twice on purpose: the wave's scale is a Percent modifier and the path's stat
  // a More modifier, so the two stay separate kinds.
  ModifyStatDataList modifiers{
      std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent,
                                       static_cast<float>(hpPercent)),
      std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Percent, damagePercent),
      std::make_shared<ModifyStatData>(EStatType::MoveSpeed, EValueModifyType::Percent,
                                       BloodPathManager::FloatStatOrBase(EStatKey::EnemyMoveSpeed, 0)),
      std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::More,
                                       BloodPathManager::FloatStatOrBase(EStatKey::EnemyHp, 0))};
  enemy->OnInit(modifiers, StatRowOf(entry.enemyId));
  AddEnemiesAlive(*enemy);
  entry.spawned += 1;
}

}  // namespace emberwall
