// An enemy that a hero's delivery holds on to across frames: a homing or web target, a mark's bearer, one of
// the enemies a flight has already struck. Enemies are pooled, so one kept from an earlier frame may since
// have died and come back as another enemy: a KeptEnemy remembers the life it saw and answers null once that
// life is over.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace emberwall {

class EnemyControllerBase;

class KeptEnemy {
 public:
  KeptEnemy() = default;
  explicit KeptEnemy(EnemyControllerBase* enemy);
  // The enemy while it still lives the life it was kept in (alive or dying), else null.
  EnemyControllerBase* Get() const;
  // Get() and not dead.
  EnemyControllerBase* Alive() const;
  bool Is(const EnemyControllerBase* enemy) const;

 private:
  ember::Ref<EnemyControllerBase> enemy_;
  std::uint32_t life_ = 0;
};

// The enemies a delivery has struck in one flight or cast, each in the life it was struck in.
using KeptEnemies = std::vector<KeptEnemy>;

// Whether the list holds the enemy in its current life.
bool Holds(const KeptEnemies& list, const EnemyControllerBase* enemy);

// Keeps the enemy unless the list already holds it in this life.
void Keep(KeptEnemies& list, EnemyControllerBase* enemy);

}  // namespace emberwall
