// A shot that passes through enemies: it hits each enemy it crosses once, at most one new one a frame, never
// dodged and never regenerating mana, and ends only with its life time or its flight path.
#pragma once

#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class PiercingHeroProjectile : public HeroProjectile {
 public:
  void Setup(float damagerPercent, EAbilityKind abilityKind, bool isCrit);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  std::size_t HitCount() const { return _hitEnemies.size(); }

 private:
  KeptEnemies _hitEnemies;

  DESCRIBE(PiercingHeroProjectile, HeroProjectile)
};

}  // namespace emberwall
