/*
 * Holds the one shared EnemyRunLinks instance, created on first use.
 */
#include "battle/enemies/enemy_run_links.h"

#include "battle/combat/alive_object.h"

namespace emberwall {

EnemyRunLinks& EnemyRunLinks::Current() {
  static EnemyRunLinks links;
  return links;
}

// Assigns over the same object, so references from Current() stay valid.
void EnemyRunLinks::Reset() { Current() = EnemyRunLinks(); }

ember::Ref<PlayerWallController> WallRef(const AliveObject* wall) {
  return wall ? ember::Ref<PlayerWallController>::FromId(wall->Id()) : ember::Ref<PlayerWallController>();
}

}  // namespace emberwall
