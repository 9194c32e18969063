/*
 * Finds enemy templates, spawns enemies, summons and golems from pools, and keeps track of the
 * living. An id leads to a template, the template to a cached pool entry, and the entry to a
 * pooled enemy, which is set up with its modifiers and then added to one of three lists. Those
 * lists and a pending count make up the alive total, so an enemy has to be taken out through
 * ForgetEnemy or CleanUpAllEnemies to stop counting. Queries about the whole field search the
 * battlefield's space instead, since some bosses are in no list.
 */
#include "battle/waves/mob_manager.h"

#include <algorithm>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/generic_state_machine.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_states.h"
#include "battle/enemies/golem.h"
#include "battle/flow/level_manager.h"
#include "battle/waves/golem_challenge_manager.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_random.h"
#include "foundation/extension_text.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

// One pointer is shared by every spawner and returned by reference so that UseTemplates can set
// it. While it is null, GetEnemyPrefabById finds just the templates already cached.
ember::Templates*& TemplateSource() {
  static ember::Templates* templates = nullptr;
  return templates;
}

// Compares addresses and reads nothing from the enemy itself.
void RemoveFrom(std::vector<ember::Ref<EnemyControllerBase>>& list, const EnemyControllerBase* enemy) {
  std::erase_if(list, [enemy](const ember::Ref<EnemyControllerBase>& kept) { return kept.Get() == enemy; });
}

bool IsLiveBoss(const ember::Ref<EnemyControllerBase>& enemy) {
  EnemyControllerBase* live = enemy.Get();
  // A reference may have lost its enemy, and an enemy may have no stats yet; neither counts as a
  // boss.
  return live && !live->IsDead() && live->StatModifier() && live->StatModifier()->IsType(EnemyType::Boss);
}

}  // namespace

const std::string& MobManager::EnemyIdOf(const EnemyControllerBase& enemy) {
  // The node's name stands in while the enemy has no id of its own.
  return enemy.Id().empty() ? enemy.GetNode().Name() : enemy.Id();
}

void MobManager::UseTemplates(ember::Templates* templates) { TemplateSource() = templates; }

void MobManager::Init() {
  if (MapBoundsManager* bounds = MapBoundsManager::Find()) spawnPoints = bounds->tfSpawnPoints;
}

// ---- Templates and pools

EnemyControllerBase* MobManager::GetEnemyPrefabById(const std::string& id) {
  // A cached reference whose template was destroyed fails the second test, and a new copy then
  // replaces it under the same id.
  if (auto found = enemyPrefabDict.find(id); found != enemyPrefabDict.end() && found->second) {
    return found->second.Get();
  }
  ember::Templates* templates = TemplateSource();
  std::string path = STR_FRE_FAB_PATH + id;
  if (!templates || !templates->Has(path)) return nullptr;
  ember::Node& copy = templates->Instantiate(path, TemplateHolder());
  auto* enemy = copy.GetComponent<EnemyControllerBase>();
  if (!enemy) {
    // A template without an enemy controller is of no use, so the copy is removed rather than left
    // under the holder, and nothing is cached.
    copy.Destroy();
    return nullptr;
  }
  enemyPrefabDict[id] = enemy;
  return enemy;
}

const PoolEntry* MobManager::GetEnemyPoolEntry(const std::string& enemyId) {
  // The returned pointer refers to the dictionary's own entry, so callers must not free it. An id
  // without a template is not remembered and is looked up again next time.
  if (auto found = enemyPoolEntryDict.find(enemyId); found != enemyPoolEntryDict.end()) return &found->second;
  EnemyControllerBase* prefab = GetEnemyPrefabById(enemyId);
  if (!prefab) return nullptr;
  return &enemyPoolEntryDict.emplace(enemyId, PoolEntry(prefab->GetNode())).first->second;
}

EnemyControllerBase* MobManager::SpawnFromPool(const PoolEntry& entry, ember::Vec2 position) {
  return PoolManager::Ins().Spawn<EnemyControllerBase>(entry, position);
}

ember::Node& MobManager::TemplateHolder() {
  if (!template_holder_) {
    ember::Node& holder = GetNode().AddChild("EnemyTemplates");
    // Switched off before the first template is placed under it, so no copy ever hangs from an
    // active holder.
    holder.SetActive(false);
    template_holder_ = holder;
  }
  return *template_holder_;
}

// ---- Spawn points

void MobManager::RefreshValidSpawnPoints() {
  _validSpawnPoints.clear();
  // The map may not have existed at Init, so an empty list is filled from it here. If every point
  // held is gone, this call ends with none, and the next one loads the map's points again.
  if (spawnPoints.empty()) {
    if (MapBoundsManager* bounds = MapBoundsManager::Find()) spawnPoints = bounds->tfSpawnPoints;
  }
  std::erase_if(spawnPoints,
                [](const ember::Ref<ember::Node>& point) { return !point || point->IsDestroying(); });
  _validSpawnPoints = spawnPoints;
}

ember::Node* MobManager::GetRandomValidSpawnPoint() {
  RefreshValidSpawnPoints();
  if (_validSpawnPoints.empty()) return nullptr;
  return PickRandom(_validSpawnPoints).Get();
}

ember::Node* MobManager::GetRandomValidMiddleSpawnPoint() {
  RefreshValidSpawnPoints();
  return GetRandomMiddleElements(_validSpawnPoints).Get();
}

// The caller passes the way to pick a point, so lanes and the middle share the same offset and
// fallbacks. With range (1, 0.5) the offset lies within 1 unit across and 0.5 up or down.
ember::Vec2 MobManager::SpawnPositionAt(ember::Node* (MobManager::*pick)()) {
  if (IsDestroying()) return {};
  // The offset is drawn whether or not it is used, so a seed replays the same draws either way.
  randomPosition = {RandomReal(-range.x, range.x), RandomReal(-range.y, range.y)};
  ember::Node* point = (this->*pick)();
  // With no point left, the enemy appears at the spawner's own position, without the offset.
  if (!point) return GetNode().WorldPosition();
  randomLinePosition = point->WorldPosition() + (isRandomizeSpawnPosition ? randomPosition : ember::Vec2());
  return randomLinePosition;
}

ember::Vec2 MobManager::GetSpawnPoint() { return SpawnPositionAt(&MobManager::GetRandomValidSpawnPoint); }

ember::Vec2 MobManager::GetBossAndGolemSpawnPoint() {
  return SpawnPositionAt(&MobManager::GetRandomValidMiddleSpawnPoint);
}

ember::Vec2 MobManager::GetBossRaidSpawnPoint() {
  MapBoundsManager* bounds = MapBoundsManager::Find();
  if (bounds && bounds->TfBossRaidSpawnPoint()) return bounds->TfBossRaidSpawnPoint()->WorldPosition();
  // A missing raid point is reported, and the boss is still given a position: the spawner's own,
  // or the origin while the spawner is being destroyed.
  ErrorReportingService::WatchCrashCandidate("MobManager.GetBossRaidSpawnPoint",
                                             "Boss raid spawn point unavailable");
  return IsDestroying() ? ember::Vec2() : GetNode().WorldPosition();
}

// ---- The living

void MobManager::AddEnemiesAlive(EnemyControllerBase& enemy) { enemiesAlive.emplace_back(enemy); }

int MobManager::GetAllEnemyAliveAmount() const {
  // List sizes are counted as they stand, dead enemies included until they are forgotten. With 3
  // enemies, 1 golem, 2 summons and 1 pending, the total is 7.
  return static_cast<int>(enemiesAlive.size() + golemsAlive.size() + summoningEnemiesAlive.size()) +
         pendingSummoningEnemyCount;
}

void MobManager::CompletePendingSummoningEnemy() {
  // CleanUpAllEnemies sets the count to 0, and a completion arriving after it must not make it -1,
  // which would hide one living enemy from the total.
  pendingSummoningEnemyCount = std::max(pendingSummoningEnemyCount - 1, 0);
}

void MobManager::SpawnSummoningEnemy(EnemyControllerBase& summoner, const std::string& enemyId, int amount) {
  const PoolEntry* entry = GetEnemyPoolEntry(enemyId);
  if (!entry) return;
  EnemyControllerBase* enemy = SpawnFromPool(*entry, GetSpawnPoint());
  if (!enemy) return;
  if (LevelManager* level = LevelManager::Find()) level->StoreEnemyCodexData(EnemyIdOf(*enemy), 0);
  // Asked after the spawn, because an override may scale by the summon itself, and before OnInit,
  // which needs the result.
  ModifyStatDataList modifiers = SummonModifiers(summoner, *enemy);
  enemy->OnInit(modifiers, nullptr);
  summoningEnemiesAlive.emplace_back(*enemy);
}

// Like SpawnSummoningEnemy, but the caller chooses the place and may pass a stat row, and no codex
// entry is stored. Null means no template was found or the pool gave nothing; otherwise the summon
// is already set up and counted.
EnemyControllerBase* MobManager::SpawnAndReturnSummoningEnemy(
    EnemyControllerBase& summoner, const std::string& enemyId, ember::Vec2 spawnPoint,
    const EnemyBasicStatDataConfig* statDataConfig) {
  const PoolEntry* entry = GetEnemyPoolEntry(RemoveSpaces(enemyId));
  if (!entry) return nullptr;
  EnemyControllerBase* enemy = SpawnFromPool(*entry, spawnPoint);
  if (!enemy) return nullptr;
  ModifyStatDataList modifiers = SummonModifiers(summoner, *enemy);
  enemy->OnInit(modifiers, statDataConfig);
  summoningEnemiesAlive.emplace_back(*enemy);
  return enemy;
}

// By default the summon's modifiers come from its summoner; the summon is passed for overrides
// that scale by it.
ModifyStatDataList MobManager::SummonModifiers(const EnemyControllerBase& summoner,
                                               const EnemyControllerBase&) {
  return summoner.ModifiersForSummon();
}

void MobManager::SpawnGolem(const std::string& golemId) {
  std::string id = RemoveSpaces(golemId);
  EnemyControllerBase* prefab = GetEnemyPrefabById(id);
  // An id whose template is not a golem spawns nothing, so golemsAlive holds golems alone.
  if (!prefab || !dynamic_cast<Golem*>(prefab)) return;
  if (LevelManager* level = LevelManager::Find()) level->StoreEnemyCodexData(EnemyIdOf(*prefab), 0);
  const PoolEntry* entry = GetEnemyPoolEntry(id);
  EnemyControllerBase* golem = entry ? SpawnFromPool(*entry, GetBossAndGolemSpawnPoint()) : nullptr;
  if (!golem) return;
  // The scale comes from the stored challenge wave; without one the list is empty and the golem
  // keeps its base hit points.
  ModifyStatDataList modifiers = GolemChallengeManager::Ins().GetGolemModifiers();
  golem->OnInit(modifiers, nullptr);
  golemsAlive.emplace_back(*golem);
}

bool MobManager::HasEnemyBossAlive() const {
  // Looks at wave enemies alone: golems, summons and raid bosses do not make this true.
  return std::any_of(enemiesAlive.begin(), enemiesAlive.end(), IsLiveBoss);
}

int MobManager::GetEnemyBossAliveAmount() const {
  return static_cast<int>(std::count_if(enemiesAlive.begin(), enemiesAlive.end(), IsLiveBoss));
}

std::vector<EnemyControllerBase*> MobManager::GetAllEnemiesAlive() const {
  // The battlefield's space holds every enemy on the field, raid and gate bosses too, which no list holds.
  constexpr float kFar = 1000;  // world units: farther than any battlefield
  std::vector<EnemyControllerBase*> alive;
  ForEachEnemyInBox({0, 0}, {kFar, kFar}, [&alive](EnemyControllerBase& enemy) {
    if (!enemy.IsDead()) alive.push_back(&enemy);
    // True asks for the next enemy; false would end the search.
    return true;
  });
  return alive;
}

EnemyControllerBase* MobManager::GetRandomEnemyAlive() const {
  std::vector<EnemyControllerBase*> alive = GetAllEnemiesAlive();
  return alive.empty() ? nullptr : PickRandom(alive);
}

bool MobManager::IsEnemyInBoundMap() const {
  MapBoundsManager* bounds = MapBoundsManager::Find();
  if (!bounds) return false;
  const MapRect& map = bounds->BoundsMap();
  bool found = false;
  ForEachEnemyInBox(map.Centre(), {map.width, map.height}, [&found](EnemyControllerBase& enemy) {
    // Stops at the first living enemy. A dead one sets this to false and the search goes on, so
    // the result stands for the last enemy looked at.
    found = !enemy.IsDead();
    return !found;
  });
  return found;
}

// Leaves out references whose enemy is gone and returns a separate vector, so callers can loop
// over it while the list itself changes.
std::vector<EnemyControllerBase*> MobManager::Live(const std::vector<ember::Ref<EnemyControllerBase>>& list) {
  std::vector<EnemyControllerBase*> live;
  for (const auto& enemy : list) {
    if (enemy) live.push_back(enemy.Get());
  }
  return live;
}

void MobManager::DisableAllEnemies() {
  // Loops over a copy, so a state change that removes an enemy from the list does not upset the
  // loop. Golems and summons are not touched.
  for (EnemyControllerBase* enemy : Live(enemiesAlive)) enemy->ChangeStaticState();
}

void MobManager::EnableAllEnemies() {
  for (EnemyControllerBase* enemy : Live(enemiesAlive)) enemy->ChangeIdleState();
}

// Tries all three lists, so the caller need not know how the enemy was spawned. It does not give
// the enemy back to its pool.
void MobManager::ForgetEnemy(const EnemyControllerBase* enemy) {
  RemoveFrom(enemiesAlive, enemy);
  RemoveFrom(golemsAlive, enemy);
  RemoveFrom(summoningEnemiesAlive, enemy);
}

void MobManager::CleanUpAllEnemies() {
  PoolManager* pools = PoolManager::Find();
  for (auto* list : {&enemiesAlive, &golemsAlive, &summoningEnemiesAlive}) {
    std::vector<EnemyControllerBase*> live = Live(*list);
    // The list is emptied before the first release, so a ForgetEnemy call made during a release
    // finds nothing to erase. Without a pool manager the lists are still cleared.
    list->clear();
    if (pools) {
      for (EnemyControllerBase* enemy : live) pools->Release(enemy);
    }
  }
  pendingSummoningEnemyCount = 0;
}

}  // namespace emberwall
