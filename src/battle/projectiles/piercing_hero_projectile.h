// A shot that passes through enemies: it hits each enemy it crosses once, never dodged, and ends only with
// its life time or its flight path. It strikes at most one new enemy a frame unless `oneEnemyPerFrame` is
// off, and one set to regenerate mana does so on its first hit only.
#pragma once

#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class PiercingHeroProjectile : public HeroProjectile {
 public:
  bool oneEnemyPerFrame = true;
  bool manaOnFirstHit = false;

  void Setup(float damagerPercent, EAbilityKind abilityKind, bool isCrit);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  std::size_t HitCount() const { return _hitEnemies.size(); }

 private:
  KeptEnemies _hitEnemies;

  DESCRIBE(PiercingHeroProjectile, HeroProjectile, oneEnemyPerFrame, manaOnFirstHit)
};

}  // namespace emberwall
