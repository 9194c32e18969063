// The base of enemy abilities that shoot: at the moment of the hit it launches a pooled EnemyProjectile
// from the muzzle at the wall, with DamagePercent (100) of the enemy's final damage rounded up,
// ProjectileSpeed (24), ProjectileLifeTime (2 s) and ProjectileHeight (3).
#pragma once

#include "battle/enemies/enemy_active_ability_base.h"
#include "engine/core/math.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class EnemyProjectile;

class EnemyProjectileAbilityBase : public EnemyActiveAbilityBase {
 public:
  void OnActivate() override;
  virtual void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                               float lifeTime, float arcHeight);

  // Launch point, target and numbers of a shot of `ability`, as every shooting ability reads them.
  struct Shot {
    ember::Vec2 from{0, 0};
    ember::Vec2 to{0, 0};
    int damage = 0;
    float flySpeed = 24;
    float lifeTime = 2;
    float arcHeight = 3;
  };
  static Shot ReadShot(const EnemyActiveAbilityBase& ability);
  // Takes a projectile from `entry` and sends it on its way; null when the pool gives none.
  static EnemyProjectile* Launch(EnemyActiveAbilityBase& ability, const PoolEntry& entry, const Shot& shot);

  DESCRIBE(EnemyProjectileAbilityBase, EnemyActiveAbilityBase)
};

}  // namespace emberwall
