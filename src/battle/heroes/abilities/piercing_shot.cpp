/*
 * CheckHit looks for enemies touching the shot and passes each new one to ImpactWithEnemy, which
 * records it and strikes it. The list of struck enemies is emptied both in Init and on return to
 * the pool, so a reused shot starts with none.
 */
#include "battle/heroes/abilities/piercing_shot.h"

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

void PiercingShot::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroProjectile::Init(hero, effectDataList);
  _hitEnemies.clear();
}

void PiercingShot::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    if (Holds(_hitEnemies, enemy)) continue;
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->size, at, size)) continue;
    ImpactWithEnemy(enemy);
    // Activity is tested after the impact, so a strike that ends the shot also ends the sweep.
    if (oneEnemyPerFrame || !isActive) return;
  }
}

void PiercingShot::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  // Read before Keep, which makes the list non-empty.
  const bool first = _hitEnemies.empty();
  Keep(_hitEnemies, enemy);
  StrikeEnemy(*enemy);
  if (first && _isRegenMana) RegenOwnerMp();
}

void PiercingShot::ReturnToPool() {
  _hitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
