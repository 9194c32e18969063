// The wave spawner of campaign and crown-mission runs. The level hands it one wave at a time; it spawns the
// wave's profiles one after another and moves on when a profile has spawned and either its countdown ran out
// or its last regular enemy fell, so profiles and waves overlap on the field. It asks the level for the next
// wave, and reports the cleared final wave. Summons, golems and summons on their way hold up only the final
// wave's completion.
//
// A kill may start the next profile or the next wave inside the hit that made it: every step re-reads the
// state it acts on, each profile's tasks hold their own entry, and a cancelled loop or countdown ends without
// touching the profile that replaced it. Once the level is lost, kills only update the lists.
#pragma once

#include <memory>
#include <vector>

#include "battle/waves/enemy_pool_data.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/task.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {

class CampaignMobManager : public MobManager {
 public:
  void Init() override;
  void CleanUp() override;
  void StartSpawningEnemy(const EnemyWaveDataConfig& dataConfig) override;
  // Stops the level's waves where they stand: no more spawns, countdowns or new waves, and no kill moves
  // the level on. The enemies on the field stay and play on. For a field whose crowd is set from outside.
  void HoldWaves();

  int WaveProfileIndex() const { return waveProfileIndex; }
  const std::vector<std::shared_ptr<EnemyPoolData>>& EnemyPoolDataList() const { return enemyPoolDataList; }
  bool IsProfileCompleted() const { return isProfileCompleted; }

 protected:
  void OnDestroy() override;

  virtual void SpawnSingleEnemy(EnemyPoolData& entry);
  // The spawner of another mode changes what differs: how a wave's profile becomes an entry, what happens as
  // a profile starts, and what a cleared final wave leads to.
  virtual void AddWaveEntry(const EnemySpawnProfileDataConfig& profile);
  void AppendWaveEntry(EnemyControllerBase& prefab, const EnemySpawnProfileDataConfig& profile);
  virtual void OnProfileStarting(EnemyPoolData& entry, const EnemySpawnProfileDataConfig& row);
  virtual void OnFinalWaveCleared();
  // Once a wave, when its last profile is done and no enemy of any kind is left, before the next wave.
  virtual void OnWaveCleared() {}
  void HandleEventEnemyKilled(const std::any& payload);
  void HandleEventGameEnded(const std::any& payload);

 private:
  void LoadWave(const EnemyWaveDataConfig& dataConfig);
  void StartProfile();
  void CancelSpawnLoop();
  void CancelProfileCountdown();
  void CheckClearedWave();
  void CheckWaveCompleted();
  void NotifyWaveClearedOnce();
  void WaveProfileCompleted();
  void StopListening();
  ember::Task<> SpawnWaveProfile(std::shared_ptr<EnemyPoolData> entry, int index,
                                 ember::CancellationToken spawnToken, ember::CancellationToken profileToken);
  ember::Task<> SpawnEnemiesRoutine(std::shared_ptr<EnemyPoolData> entry,
                                    ember::CancellationToken spawnToken);
  ember::Task<> CountDown(float seconds);
  ember::Task<> MonitorBossHalfTimeAsync(float bossLimitTime);

  int waveProfileIndex = 0;
  std::vector<std::shared_ptr<EnemyPoolData>> enemyPoolDataList;
  EnemyWaveDataConfig waveDataConfig;
  bool _isDestroyed = false;
  bool isLevelFailed_ = false;
  bool wavesHeld_ = false;
  bool waveClearedNotified_ = false;
  EventDispatcher::Handle game_ended_listener_;
  EventDispatcher::Handle enemy_killed_listener_;

  DESCRIBE(CampaignMobManager, MobManager)
};

}  // namespace emberwall
