// The enemies of a gameplay tutorial's scripted wave, as its steps see them: the order they came in, each
// once, with a stop distance drawn for each the first time it is asked for. Enemies come back from the
// pool: a dead one may stay here, so every check and every change of state passes over the dead.
#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"

namespace emberwall {

class EnemyControllerBase;
class TutorialGamePlayGlobalDataConfigV2;

class TutorialEnemyCache {
 public:
  using Enemy = ember::Ref<EnemyControllerBase>;

  // Once each; null is ignored.
  void Cache(EnemyControllerBase* enemy);
  void Clear();
  bool Any() const { return !enemies_.empty(); }
  const std::vector<Enemy>& Enemies() const { return enemies_; }
  // Drops the entries whose object is gone.
  void RemoveGone();

  // Something is cached and every cached enemy is dead.
  bool AllDead();
  // Something is cached and every cached enemy is frozen in its static state or dead.
  bool AllIdling();

  // The distance drawn for the enemy, or a new one from the table's stop range.
  float GetOrAssignStopDistance(const EnemyControllerBase& enemy);
  // Freezes each live, present enemy that has come within its stop distance of the level's wall.
  void CheckStopMovingDistance();

  void ChangeToMoveState();
  void ChangeToAttackState();
  void ChangeToIdleState();
  void ChangeToStaticState();

 private:
  template <typename Change>
  void ForEachLive(Change change) const;

  std::vector<Enemy> enemies_;
  std::map<Enemy, float> stopDistances_;
};

}  // namespace emberwall
