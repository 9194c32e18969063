/*
 * Tells one life of a pooled enemy from the next by comparing the life count stored at
 * construction with the enemy's present one; the list helpers build on that test.
 */
#include "battle/heroes/abilities/kept_enemy.h"

#include <algorithm>

#include "battle/enemies/enemy_controller_base.h"

namespace emberwall {

KeptEnemy::KeptEnemy(EnemyControllerBase* enemy) : enemy_(enemy), life_(enemy ? enemy->LifeCount() : 0) {}

EnemyControllerBase* KeptEnemy::Get() const {
  EnemyControllerBase* enemy = enemy_.Get();
  // An enemy kept at life count 3 and since reused at 4 gives null.
  return enemy && enemy->LifeCount() == life_ ? enemy : nullptr;
}

EnemyControllerBase* KeptEnemy::Alive() const {
  EnemyControllerBase* enemy = Get();
  return enemy && !enemy->IsDead() ? enemy : nullptr;
}

// The null test matters: an entry whose life is over gives null from Get, and would otherwise
// match a null argument.
bool KeptEnemy::Is(const EnemyControllerBase* enemy) const { return enemy && Get() == enemy; }

bool Holds(const KeptEnemies& list, const EnemyControllerBase* enemy) {
  return std::any_of(list.begin(), list.end(), [enemy](const KeptEnemy& kept) { return kept.Is(enemy); });
}

void Keep(KeptEnemies& list, EnemyControllerBase* enemy) {
  if (enemy && !Holds(list, enemy)) list.emplace_back(enemy);
}

}  // namespace emberwall
