// A shot that passes through the enemies it meets: it strikes each once in the life it was struck in and
// flies on until its life or its flight ends. Some strike at most one new enemy a frame, others every new
// one they touch. A shot that regenerates mana does so on its first strike only.
#pragma once

#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class PiercingShot : public HeroProjectile {
 public:
  bool oneEnemyPerFrame = true;

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroProjectile::Init;
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  const KeptEnemies& HitEnemies() const { return _hitEnemies; }

 private:
  KeptEnemies _hitEnemies;

  DESCRIBE(PiercingShot, HeroProjectile, oneEnemyPerFrame)
};

}  // namespace emberwall
