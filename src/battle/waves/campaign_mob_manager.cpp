/*
 * Runs a wave as a chain of profiles, each one a coroutine that spawns its enemies while a
 * countdown runs. A profile ends either when both are done or when a kill empties the field after
 * spawning, and both ways lead to the same completion step, which starts the next profile or asks
 * the level for the next wave. The two cancellation sources belong to the current profile, while
 * the index and the flags are shared by the coroutines and the event handlers. After each wait or
 * event the code must therefore check that its profile is still the current one.
 */
#include "battle/waves/campaign_mob_manager.h"

#include <cmath>
#include <utility>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/waves/new_enemy_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/async/when.h"
#include "engine/core/error.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

// Values within 0.000001 of zero count as unset, so 0.0000005 is treated as zero.
bool NotZero(float value) { return std::fabs(value) > 1e-6f; }

}  // namespace

const EnemyBasicStatDataConfig* CampaignMobManager::StatRowOf(const std::string& enemyId) {
  const EnemyBasicStatGlobalDataConfig* stats = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  return stats ? stats->GetEnemyBasicStatDataConfig(enemyId) : nullptr;
}

// One set coefficient is enough: a row with only rWave at 0.1 already uses the chapter formula.
bool EnemyPoolData::HasCampaignHpFormula() const {
  return NotZero(aChapter) || NotZero(rChapter) || NotZero(rWave) || NotZero(mWave);
}

void CampaignMobManager::Init() {
  MobManager::Init();
  // Drops earlier registrations first; a second Init would otherwise have each kill handled twice.
  StopListening();
  EventDispatcher& events = EventDispatcher::Instance();
  game_ended_listener_ = events.RegisterListener(
      EventID::SubChapterFailed, [this](const std::any& payload) { HandleEventGameEnded(payload); });
  enemy_killed_listener_ = events.RegisterListener(
      EventID::EnemySlain, [this](const std::any& payload) { HandleEventEnemyKilled(payload); });
}

void CampaignMobManager::CleanUp() {
  // Spawning stops before the field is emptied, so the old loop cannot add enemies afterwards.
  CancelSpawnLoop();
  CancelProfileCountdown();
  CleanUpAllEnemies();
}

void CampaignMobManager::OnDestroy() {
  // The spawn coroutines test this flag when they resume and leave without touching the wave.
  _isDestroyed = true;
  CancelSpawnLoop();
  CancelProfileCountdown();
  StopListening();
}

void CampaignMobManager::StopListening() {
  EventDispatcher& events = EventDispatcher::Instance();
  if (game_ended_listener_) events.RemoveListener(EventID::SubChapterFailed, game_ended_listener_);
  if (enemy_killed_listener_) events.RemoveListener(EventID::EnemySlain, enemy_killed_listener_);
  game_ended_listener_.reset();
  enemy_killed_listener_.reset();
}

void CampaignMobManager::CancelSpawnLoop() {
  if (ctsSpawnEnemy) ctsSpawnEnemy->Cancel();
  // A running coroutine keeps its own token, so it still sees the cancellation after the source is
  // released here.
  ctsSpawnEnemy.reset();
  isSpawning = false;
}

void CampaignMobManager::CancelProfileCountdown() {
  if (ctsSpawnWaveProfile) ctsSpawnWaveProfile->Cancel();
  ctsSpawnWaveProfile.reset();
}

// ---- Waves and profiles

void CampaignMobManager::StartSpawningEnemy(const EnemyWaveDataConfig& dataConfig) {
  if (wavesHeld_) return;
  // Ends what is left of the previous wave before its entries are replaced.
  CancelSpawnLoop();
  CancelProfileCountdown();
  LoadWave(dataConfig);
  waveProfileIndex = 0;
  if (enemyPoolDataList.empty()) {
    // Nothing of the wave loads: it counts as spawned and cleared, so the level goes on.
    isSpawning = false;
    isProfileCompleted = false;
    // With an empty list the index becomes 1, which is past the end, so this goes straight on to
    // the level.
    WaveProfileCompleted();
    return;
  }
  StartProfile();
}

void CampaignMobManager::LoadWave(const EnemyWaveDataConfig& dataConfig) {
  enemyPoolDataList.clear();
  // A copy, so that loading an entry may adjust its row without changing the caller's
  // configuration.
  waveDataConfig = dataConfig;
  // Set before the entries load: a kill that arrives now, with the field empty, must not complete
  // a profile.
  isSpawning = true;
  waveClearedNotified_ = false;
  for (EnemySpawnProfileDataConfig& profile : waveDataConfig.profileDataConfigs) AddWaveEntry(profile);
}

// Returns null when the id, stripped of spaces, has no prefab; the wave then gets no entry for
// that row. The enemy type is announced at load, before the first one spawns.
EnemyPoolData* CampaignMobManager::AddWaveEntry(EnemySpawnProfileDataConfig& profile) {
  EnemyControllerBase* prefab = GetEnemyPrefabById(RemoveSpaces(profile.id));
  if (!prefab) return nullptr;
  EnemyPoolData& entry = AppendWaveEntry(*prefab, profile);
  NewEnemyManager::Ins().NotifyEnemyTypeAdded(EnemyIdOf(*prefab));
  return &entry;
}

EnemyPoolData& CampaignMobManager::AppendWaveEntry(EnemyControllerBase& prefab,
                                                   const EnemySpawnProfileDataConfig& profile) {
  enemyPoolDataList.push_back(
      std::make_shared<EnemyPoolData>(waveDataConfig.id, PoolEntry(prefab.GetNode()), profile));
  return *enemyPoolDataList.back();
}

void CampaignMobManager::StartProfile() {
  // Each profile gets fresh sources, so cancelling it later cannot stop the one that follows.
  ctsSpawnEnemy = std::make_shared<ember::CancellationSource>();
  ctsSpawnWaveProfile = std::make_shared<ember::CancellationSource>();
  if (waveProfileIndex >= static_cast<int>(enemyPoolDataList.size())) return;
  SpawnWaveProfile(enemyPoolDataList[static_cast<std::size_t>(waveProfileIndex)], waveProfileIndex,
                   ctsSpawnEnemy->Token(), ctsSpawnWaveProfile->Token());
}

ember::Task<> CampaignMobManager::SpawnWaveProfile(std::shared_ptr<EnemyPoolData> entry, int index,
                                                   ember::CancellationToken spawnToken,
                                                   ember::CancellationToken profileToken) {
  if (_isDestroyed) co_return;
  isProfileCompleted = false;
  isSpawning = true;
  const EnemySpawnProfileDataConfig* row = waveDataConfig.GetWaveProfileDataConfig(index);
  waveProfileDataConfig = row ? std::make_shared<EnemySpawnProfileDataConfig>(*row) : nullptr;
  if (waveProfileDataConfig) {
    // Listeners get a copy, since one of them may start another wave and replace the stored row.
    EnemySpawnProfileDataConfig payload = *waveProfileDataConfig;
    OnProfileStarting(*entry, payload);
    EventDispatcher::Instance().PostEvent(EventID::NextWaveProfile, payload);
  }
  // A listener may have started another wave already.
  if (_isDestroyed || spawnToken.IsCancelled() || profileToken.IsCancelled()) co_return;
  try {
    // Both must finish. Five enemies with a delay of 1 s take 5 s, as the delay also follows the
    // last one: a countdown of 10 s ends the profile after 10 s, one of 3 s after 5 s.
    co_await ember::WhenAll(SpawnEnemiesRoutine(entry, spawnToken).WithCancellation(spawnToken),
                            CountDown(entry->timeToNextWaveProfile).WithCancellation(profileToken));
  } catch (const ember::TaskCancelled&) {
    // The normal end of a profile that was replaced or stopped; its successor owns the shared
    // state now.
    co_return;
  } catch (const std::exception& error) {
    if (_isDestroyed) co_return;
    ember::LogError(std::string("[CampaignMobManager] wave profile failed: ") + error.what());
    throw;
  }
  // Only the profile these tokens belong to may be completed here.
  if (_isDestroyed || spawnToken.IsCancelled() || profileToken.IsCancelled()) co_return;
  // A kill may have completed the wave's last profile while its countdown ran on; completing it
  // again would advance the index twice.
  if (!isProfileCompleted) WaveProfileCompleted();
}

void CampaignMobManager::OnProfileStarting(EnemyPoolData&, const EnemySpawnProfileDataConfig& row) {
  if (!row.IsBossWave()) return;
  MonitorBossHalfTimeAsync(row.bossLimitTime);
  EventDispatcher::Instance().PostEvent(EventID::BossAppeared, row);
}

ember::Task<> CampaignMobManager::SpawnEnemiesRoutine(std::shared_ptr<EnemyPoolData> entry,
                                                      ember::CancellationToken spawnToken) {
  // With no delay the whole group spawns in one go. The token is tested before each enemy, so a
  // cancellation during a delay stops the next spawn.
  for (int i = 0; i < entry->total; ++i) {
    if (_isDestroyed) co_return;
    if (spawnToken.IsCancelled()) throw ember::TaskCancelled();
    SpawnSingleEnemy(*entry);
    if (entry->enemySpawnDelay > 0) co_await ember::Delay(entry->enemySpawnDelay);
  }
  if (spawnToken.IsCancelled()) throw ember::TaskCancelled();
  // Until this is cleared, an empty field does not end the profile, so killing the first enemy
  // early does not skip the rest.
  if (entry->IsFullySpawned()) isSpawning = false;
}

ember::Task<> CampaignMobManager::CountDown(float seconds) { co_await ember::Delay(seconds); }

ember::Task<> CampaignMobManager::MonitorBossHalfTimeAsync(float bossLimitTime) {
  if (bossLimitTime <= 0) co_return;
  // A limit of 60 s posts the event after 30 s; zero or less means no limit and no event.
  co_await ember::Delay(bossLimitTime * 0.5);
  if (waveProfileDataConfig) {
    EventDispatcher::Instance().PostEvent(EventID::BossHalfTime,
                                          EnemySpawnProfileDataConfig(*waveProfileDataConfig));
  }
}

void CampaignMobManager::SpawnSingleEnemy(EnemyPoolData& entry) {
  ErrorReportingService::WatchCrashCandidate("CampaignMobManager.SpawnSingleEnemy",
                                             "Validating campaign spawn state");
  GameManager* game = GameManager::Find();
  LevelManager* level = LevelManager::Find();
  // Outside active play nothing spawns and the entry's spawned count does not move.
  if (_isDestroyed || !game || game->GameState() != EGameState::GamePlay || !level) return;

  EnemyControllerBase* enemy = SpawnAtProfilePosition(entry);
  if (!enemy) return;
  level->StoreEnemyCodexData(EnemyIdOf(*enemy), 0);

  // Rows with chapter coefficients scale by chapter and wave; the others use the plain scale with
  // the wave number.
  double hpPercent =
      entry.HasCampaignHpFormula()
          ? Formula::GetCampaignEnemyHpScaleByWave(0, Formula::GetCurrentPowerUpChapter(), entry.waveId,
                                                   entry.aChapter, entry.rChapter, entry.rWave, entry.mWave)
          : Formula::GetCampaignEnemyHpScaleByWave(entry.hpScale, static_cast<float>(entry.waveId));
  float damagePercent = Formula::GetCampaignEnemyDamageScaleByWave(entry.dmgScale);
  ModifyStatDataList modifiers{
      std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent,
                                       static_cast<float>(hpPercent)),
      std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Percent, damagePercent)};
  enemy->OnInit(modifiers, StatRowOf(entry.enemyId));
  AddEnemiesAlive(*enemy);
  // Counted last, so that only enemies which really came out of the pool are included.
  entry.spawned += 1;
}

// Chooses the position by profile type, then takes the enemy from the pool. For BossWorld the
// field is disabled before that, so the enemy taken afterwards is not among those disabled.
EnemyControllerBase* CampaignMobManager::SpawnAtProfilePosition(EnemyPoolData& entry) {
  ember::Vec2 position = GetSpawnPoint();
  if (entry.IsWaveType(EWaveProfileType::BossWorld)) {
    position = GetBossRaidSpawnPoint();
    SpawnRaidBoss(entry.enemyId);
    HeroManager::Ins().ChangeAllHeroBlockState(true);
    DisableAllEnemies();
  } else if (entry.IsWaveType(EWaveProfileType::Boss)) {
    position = GetBossAndGolemSpawnPoint();
  }
  return SpawnFromPool(entry.poolEntry, position);
}

// ---- Kills and the end of a profile

void CampaignMobManager::HoldWaves() {
  // Nothing in this class clears the flag: later waves are refused and kills only update the
  // lists.
  wavesHeld_ = true;
  CancelSpawnLoop();
  CancelProfileCountdown();
}

void CampaignMobManager::HandleEventGameEnded(const std::any&) {
  isLevelFailed_ = true;
  CancelSpawnLoop();
  CancelProfileCountdown();
}

void CampaignMobManager::HandleEventEnemyKilled(const std::any& payload) {
  // A payload of another type gives null here, so no enemy is forgotten, but the field is still
  // checked.
  if (const auto* enemy = std::any_cast<EnemyControllerBase*>(&payload)) ForgetEnemy(*enemy);
  // A poisoned enemy, a shot in flight or a blast may empty the field after the loss: that must neither
  // spawn the next profile nor settle the level a wave too far.
  if (isLevelFailed_ || wavesHeld_) return;
  CheckClearedWave();
}

// The first time the field empties after spawning, the profile ends ahead of its countdown. If the
// profile is already complete, only the end of the final wave remains to be checked.
void CampaignMobManager::CheckClearedWave() {
  if (!enemiesAlive.empty() || isSpawning) return;
  if (isProfileCompleted) {
    CheckWaveCompleted();
  } else {
    WaveProfileCompleted();
  }
}

void CampaignMobManager::CheckWaveCompleted() {
  LevelManager* level = LevelManager::Find();
  // Reached when the final wave's countdown ran out with enemies left: of two survivors, the
  // second kill ends the level, provided no summon remains.
  if (level && level->IsFinalWave() && GetAllEnemyAliveAmount() < 1) {
    NotifyWaveClearedOnce();
    OnFinalWaveCleared();
  }
}

void CampaignMobManager::OnFinalWaveCleared() {
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
}

void CampaignMobManager::NotifyWaveClearedOnce() {
  // The flag is set before the hook runs, so a call made from inside the hook does not run it
  // again.
  if (std::exchange(waveClearedNotified_, true)) return;
  OnWaveCleared();
}

void CampaignMobManager::WaveProfileCompleted() {
  isProfileCompleted = true;
  // With three profiles, indexes 1 and 2 start the next one, and 3 hands over to the level.
  waveProfileIndex += 1;
  if (waveProfileIndex < static_cast<int>(enemyPoolDataList.size())) {
    CancelProfileCountdown();
    StartProfile();
    return;
  }
  LevelManager* level = LevelManager::Find();
  if (!level) return;
  // Counts enemies of all kinds. A wave that is not the final one moves on even when some are
  // left, but then the cleared hook is not run.
  const bool cleared = GetAllEnemyAliveAmount() < 1;
  if (cleared) NotifyWaveClearedOnce();
  if (level->IsFinalWave()) {
    if (cleared) OnFinalWaveCleared();
    return;
  }
  level->SetNextWave();
  // May load a new wave into this object, so no state of the old one is used after it.
  level->NextWave();
}

}  // namespace emberwall
