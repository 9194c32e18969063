/*
 * Keeps a wave's enemies in order of arrival, with a map of the stop distances drawn for them. The
 * group checks first drop entries whose object is gone, while state changes walk a copy and skip
 * the gone and the dead. Steps fill it through Cache and empty it with Clear between waves.
 */
#include "battle/tutorials/tutorial_enemy_cache.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/level_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/core/engine.h"

namespace emberwall {

void TutorialEnemyCache::Cache(EnemyControllerBase* enemy) {
  if (!enemy) return;
  const Enemy ref(enemy);
  if (std::find(enemies_.begin(), enemies_.end(), ref) == enemies_.end()) enemies_.push_back(ref);
}

void TutorialEnemyCache::Clear() {
  enemies_.clear();
  // Distances go as well, so a pooled enemy that returns in a later wave draws a new one.
  stopDistances_.clear();
}

void TutorialEnemyCache::RemoveGone() {
  std::erase_if(enemies_, [](const Enemy& enemy) { return !enemy; });
  std::erase_if(stopDistances_, [](const auto& entry) { return !entry.first; });
}

bool TutorialEnemyCache::AllDead() {
  RemoveGone();
  // all_of is true for an empty list, so without the first test a wave that hasn't spawned yet
  // would count as dead.
  return !enemies_.empty() &&
         std::all_of(enemies_.begin(), enemies_.end(), [](const Enemy& enemy) { return enemy->IsDead(); });
}

bool TutorialEnemyCache::AllIdling() {
  RemoveGone();
  // Two frozen enemies and a dead one pass; a single one still walking fails the check.
  return !enemies_.empty() && std::all_of(enemies_.begin(), enemies_.end(), [](const Enemy& enemy) {
    return enemy->IsStaticState() || enemy->IsDead();
  });
}

float TutorialEnemyCache::GetOrAssignStopDistance(const EnemyControllerBase& enemy) {
  const Enemy ref(const_cast<EnemyControllerBase&>(enemy));
  if (auto found = stopDistances_.find(ref); found != stopDistances_.end()) return found->second;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const TutorialGamePlayGlobalDataConfigV2* config = tables ? tables->TutorialGamePlayV2Config() : nullptr;
  const float distance = config ? config->GetRandomStopDistance(ember::Engine::Current().Rng()) : 0;
  // Stored so that repeated checks compare with the same distance. The 0 used without a table is
  // stored too and lasts until Clear.
  stopDistances_.emplace(ref, distance);
  return distance;
}

void TutorialEnemyCache::CheckStopMovingDistance() {
  if (enemies_.empty()) return;
  LevelManager* level = LevelManager::Find();
  const PlayerWallController* wall = level ? level->PlayerWall() : nullptr;
  if (!wall) return;
  const ember::Vec2 wallPosition = wall->GetNode().WorldPosition();
  ForEachLive([&](EnemyControllerBase& enemy) {
    if (!enemy.IsPresent()) return;
    const float stop = GetOrAssignStopDistance(enemy);
    // With a stop distance of 3, an enemy 3.2 away walks on and one 2.9 away freezes. The state
    // test keeps a frozen enemy from entering the state again on each check.
    if (glm::length(enemy.GetNode().WorldPosition() - wallPosition) <= stop && !enemy.IsStaticState())
      enemy.ChangeStaticState();
  });
}

// A change of state can kill, and a kill start the next wave's spawns: walk a copy.
template <typename Change>
void TutorialEnemyCache::ForEachLive(Change change) const {
  const std::vector<Enemy> copy = enemies_;
  for (const Enemy& ref : copy) {
    // Tested at each enemy's turn, so one killed by an earlier change in the same walk is skipped.
    if (EnemyControllerBase* enemy = ref.Get(); enemy && !enemy->IsDead()) change(*enemy);
  }
}

void TutorialEnemyCache::ChangeToMoveState() {
  ForEachLive([](EnemyControllerBase& enemy) { enemy.ChangeMoveState(); });
}
void TutorialEnemyCache::ChangeToAttackState() {
  ForEachLive([](EnemyControllerBase& enemy) { enemy.ChangeAttackState(); });
}
void TutorialEnemyCache::ChangeToIdleState() {
  ForEachLive([](EnemyControllerBase& enemy) { enemy.ChangeIdleState(); });
}
void TutorialEnemyCache::ChangeToStaticState() {
  ForEachLive([](EnemyControllerBase& enemy) {
    // Freezing asks for presence, as CheckStopMovingDistance does; the other three changes don't.
    if (enemy.IsPresent()) enemy.ChangeStaticState();
  });
}

}  // namespace emberwall
