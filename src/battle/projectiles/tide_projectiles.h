// Queen Slime's two flying deliveries. The tide-bringer shot flies like any shot and bursts, on the first
// enemy it reaches, into a splash cone along the way it flew; the shot itself deals nothing. The tide blade
// is a ring sector that flies through the crowd and cuts each enemy it meets once, harder against the
// weakened once upgraded.
#pragma once

#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/cast/queen_slime.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class TideBringerProjectile : public HeroProjectile {
 public:
  PoolEntry poolEntry;  // the splash
  float coneRadius = 0;
  float coneAngleDeg = 0;

  void SetArea(float radius, float angleDeg);
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;

  DESCRIBE(TideBringerProjectile, HeroProjectile, poolEntry)
};

class TideBladeDelivery : public HeroProjectile {
 public:
  float innerRadius = 0;
  float outerRadius = 0;
  float arcAngleDeg = 0;
  ember::Vec2 arcDirection{0, 1};
  TideBladeData tideBladeData;

  // The sector about the blade, opening along its up axis as it is now.
  void SetArea(float inner, float outer, float angleDeg);
  // The record's strikes: its percent, never critical, as a skill.
  void Setup(const TideBladeData& record);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  std::size_t StruckCount() const { return enemies.size(); }

 private:
  KeptEnemies enemies;  // struck by this flight

  DESCRIBE(TideBladeDelivery, HeroProjectile)
};

}  // namespace emberwall
