/*
 * Ends a projectile's node at once, after telling the `OnDie` listeners, or silently after a wait.
 */
#include "presentation/projectiles/projectile_base.h"

#include "engine/async/waits.h"

namespace emberwall {

void ProjectileBase::DestroyProjectile() {
  OnDie.Invoke();
  GetNode().Destroy();
}

ember::Task<void> ProjectileBase::DestroyProjectile(float time) {
  co_await ember::Delay(time);
  GetNode().Destroy();
}

}  // namespace emberwall
