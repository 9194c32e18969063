// The spawn entry of one profile of a loaded wave: which enemy, from which pool, how many, how fast and how
// strongly scaled. The spawners build one per profile when a wave loads; the wave-profile pipeline may
// change its count and its countdown before it spawns.
#pragma once

#include <string>

#include "config/sub_chapter_wave_data_config.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

struct EnemyPoolData {
  EnemyPoolData() = default;
  EnemyPoolData(int wave_id, PoolEntry entry, const EnemySpawnProfileDataConfig& profile)
      : waveId(wave_id),
        enemyId(profile.id),
        waveProfileType(profile.waveProfileType),
        poolEntry(std::move(entry)),
        enemySpawnDelay(profile.enemySpawnDelay),
        timeToNextWaveProfile(profile.timeToNextWaveProfile),
        dmgScale(profile.dmgScale),
        hpScale(profile.hpScale),
        aChapter(profile.aChapter),
        rChapter(profile.rChapter),
        rWave(profile.rWave),
        mWave(profile.mWave),
        total(profile.amount) {}

  const std::string& GetEnemyId() const { return enemyId; }
  EWaveProfileType GetWaveProfileType() const { return waveProfileType; }
  void SetTotalEnemy(int amount) { total = amount; }
  void SetTimeToNextWaveProfile(float time) { timeToNextWaveProfile = time; }
  bool IsFullySpawned() const { return spawned >= total; }
  bool IsWaveType(EWaveProfileType type) const { return waveProfileType == type; }
  // Any of the four growth terms set: the chapter-and-wave formula scales the hit points, not `hpScale`.
  bool HasCampaignHpFormula() const;

  int waveId = 0;
  std::string enemyId;  // as the row writes it
  EWaveProfileType waveProfileType = EWaveProfileType::None;
  PoolEntry poolEntry;
  float enemySpawnDelay = 0;        // seconds
  float timeToNextWaveProfile = 0;  // seconds
  std::vector<ModifyStatData> modifyStats;
  float dmgScale = 0;
  float hpScale = 0;
  float aChapter = 0;
  float rChapter = 0;
  float rWave = 0;
  float mWave = 0;
  int spawned = 0;
  int total = 0;
};

}  // namespace emberwall
