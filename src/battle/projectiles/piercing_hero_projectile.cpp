/*
 * Keeps a list of the enemies already struck, which CheckHit consults and ImpactWithEnemy extends.
 */
#include "battle/projectiles/piercing_hero_projectile.h"

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"

namespace emberwall {

void PiercingHeroProjectile::Setup(float damagerPercent, EAbilityKind abilityKind, bool isCrit) {
  SetupDamageDealer(damagerPercent, 0, isCrit, abilityKind);
}

void PiercingHeroProjectile::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    if (Holds(_hitEnemies, enemy)) continue;
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->size, at, size)) continue;
    ImpactWithEnemy(enemy);
    // Enemies already held are skipped, so three overlapping ones are struck over three frames
    // when one a frame is set.
    if (oneEnemyPerFrame || !isActive) return;
  }
}

void PiercingHeroProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  // Must be read before Keep adds this enemy, or no hit would count as the first.
  const bool first = _hitEnemies.empty();
  StrikeEnemy(*enemy);
  Keep(_hitEnemies, enemy);
  if (first && manaOnFirstHit && _isRegenMana) RegenOwnerMp();
  if (ImpactCallback) {
    // The copy keeps the function alive while it runs, even if it sends the shot home and so
    // clears ImpactCallback.
    std::function<void(EnemyControllerBase*)> callback = ImpactCallback;
    callback(enemy);
  }
}

void PiercingHeroProjectile::ReturnToPool() {
  // An enemy left in the list would be passed over on the next flight.
  _hitEnemies.clear();
  ImpactCallback = nullptr;
  isMoving = false;
  lifeTimeCounter = 0;
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
