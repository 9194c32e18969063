// The wave spawner of a run: it turns the waves its level hands over into enemies on the battlefield. This
// base holds what every mode's spawner shares: where enemy templates come from ("Enemy/" + id), where
// enemies appear (a random lane, the middle lane for bosses and golems, the raid point), which enemies are
// alive (wave enemies, summons, golems and summons still on their way), the questions heroes and screens
// ask about the living, the freeze around a world boss's entrance, and the return of everything to the
// pools. The mode subclasses add the waves themselves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/modifiers/modify_stat_data_list.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "foundation/singleton.h"
#include "presentation/pools/pool_entry.h"

namespace ember {
class Templates;
}

namespace emberwall {

class EnemyControllerBase;
struct EnemyBasicStatDataConfig;

class MobManager : public Singleton<MobManager> {
 public:
  static constexpr const char* STR_FRE_FAB_PATH = "Enemy/";

  // Where enemy templates are read; the start-up sets the game's, tests their own.
  static void UseTemplates(ember::Templates* templates);

  // ---- Template fields
  bool isRandomizeSpawnPosition = false;
  ember::Vec2 range;  // half-width of the random offset on each axis, world units

  // ---- Lifecycle and waves
  void Init() override;
  virtual void StartSpawningEnemy(const EnemyWaveDataConfig& dataConfig) {}
  virtual void SpawnRaidBoss(const std::string& bossId) {}
  virtual void SpawnGolem(const std::string& golemId);
  virtual bool HasEnemyBossAlive() const;
  virtual int GetEnemyBossAliveAmount() const;

  // ---- Templates and pools
  // The template's enemy, loaded once per id; null (and not remembered) when "Enemy/" + id has none.
  EnemyControllerBase* GetEnemyPrefabById(const std::string& id);
  // Null when the template is missing.
  const PoolEntry* GetEnemyPoolEntry(const std::string& enemyId);

  // The enemy's id; a template not yet woken has only its node's name, which is the same id.
  static const std::string& EnemyIdOf(const EnemyControllerBase& enemy);

  // ---- Spawn points
  ember::Vec2 GetSpawnPoint();
  ember::Vec2 GetBossAndGolemSpawnPoint();
  ember::Vec2 GetBossRaidSpawnPoint();
  ember::Node* GetRandomValidSpawnPoint();
  ember::Node* GetRandomValidMiddleSpawnPoint();
  void RefreshValidSpawnPoints();

  // ---- The living
  void AddEnemiesAlive(EnemyControllerBase& enemy);
  int GetEnemyAliveAmount() const { return static_cast<int>(enemiesAlive.size()); }
  // Wave enemies, golems, summons and summons announced but not yet spawned.
  int GetAllEnemyAliveAmount() const;
  void RegisterPendingSummoningEnemy() { ++pendingSummoningEnemyCount; }
  void CompletePendingSummoningEnemy();
  // One summon at a lane point; `amount` is not read: callers call once per enemy.
  void SpawnSummoningEnemy(EnemyControllerBase& summoner, const std::string& enemyId, int amount);
  EnemyControllerBase* SpawnAndReturnSummoningEnemy(EnemyControllerBase& summoner, const std::string& enemyId,
                                                    ember::Vec2 spawnPoint,
                                                    const EnemyBasicStatDataConfig* statDataConfig);
  // The modifiers a summon is spawned with: its summoner's spawn modifiers. A mode that scales each enemy by
  // its own kind gives the summon the scale of its kind instead.
  virtual ModifyStatDataList SummonModifiers(const EnemyControllerBase& summoner,
                                             const EnemyControllerBase& summon);
  // Every enemy of the battlefield's space that is not dead, in the space's order: wave enemies, golems and
  // summons, and the raid and gate bosses that no list holds.
  std::vector<EnemyControllerBase*> GetAllEnemiesAlive() const;
  EnemyControllerBase* GetRandomEnemyAlive() const;
  // Whether a live enemy's collider meets the battlefield's rectangle.
  bool IsEnemyInBoundMap() const;
  void DisableAllEnemies();
  void EnableAllEnemies();
  void CleanUpAllEnemies();

  bool IsSpawning() const { return isSpawning; }
  bool IsRandomizeSpawnPosition() const { return isRandomizeSpawnPosition; }
  std::vector<ember::Ref<EnemyControllerBase>>& EnemiesAlive() { return enemiesAlive; }
  const std::vector<ember::Ref<EnemyControllerBase>>& SummoningEnemiesAlive() const {
    return summoningEnemiesAlive;
  }
  const std::vector<ember::Ref<EnemyControllerBase>>& GolemsAlive() const { return golemsAlive; }
  int PendingSummoningEnemyCount() const { return pendingSummoningEnemyCount; }
  const std::vector<ember::Ref<ember::Node>>& SpawnPoints() const { return spawnPoints; }
  ember::Vec2 RandomPosition() const { return randomPosition; }

 protected:
  // The enemy of one pooled spawn at `position`; null when the pool gives nothing.
  EnemyControllerBase* SpawnFromPool(const PoolEntry& entry, ember::Vec2 position);
  // Takes the enemy out of every list that holds it.
  void ForgetEnemy(const EnemyControllerBase* enemy);
  // Copies of the lists, to walk while a hook changes them.
  static std::vector<EnemyControllerBase*> Live(const std::vector<ember::Ref<EnemyControllerBase>>& list);

  std::vector<ember::Ref<ember::Node>> spawnPoints;
  std::map<std::string, ember::Ref<EnemyControllerBase>> enemyPrefabDict;
  std::map<std::string, PoolEntry> enemyPoolEntryDict;
  std::vector<ember::Ref<EnemyControllerBase>> enemiesAlive;
  std::vector<ember::Ref<EnemyControllerBase>> summoningEnemiesAlive;
  int pendingSummoningEnemyCount = 0;
  std::vector<ember::Ref<EnemyControllerBase>> golemsAlive;
  // The profile being spawned, kept whole: the boss half-time timer may outlive its wave.
  std::shared_ptr<const EnemySpawnProfileDataConfig> waveProfileDataConfig;
  std::shared_ptr<ember::CancellationSource> ctsSpawnEnemy;
  std::shared_ptr<ember::CancellationSource> ctsSpawnWaveProfile;
  ember::Vec2 randomLinePosition;
  ember::Vec2 randomPosition;
  bool isProfileCompleted = false;
  bool isSpawning = false;

 private:
  ember::Vec2 SpawnPositionAt(ember::Node* (MobManager::*pick)());
  ember::Node& TemplateHolder();

  std::vector<ember::Ref<ember::Node>> _validSpawnPoints;
  ember::Ref<ember::Node> template_holder_;

  DESCRIBE(MobManager, ember::Component, isRandomizeSpawnPosition, range)
};

}  // namespace emberwall
