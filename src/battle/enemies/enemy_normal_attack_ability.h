// An enemy's normal attack: it plays the attack animation at the enemy's attack speed (at least 0.8) and,
// at the moment of the hit, plays the attack sound and raises the per-attack hooks. The melee form then hits
// the wall at once; the ranged form fires a pooled projectile.
//
// Every wall hit passes the pre-wall-damage event of the combat bus, where run rules may change it, and
// reaches the wall as a DamageInfo of at least 1 with the enemy as attacker.
#pragma once

#include "battle/enemies/enemy_projectile_ability_base.h"
#include "foundation/big_number.h"

namespace emberwall {

class EnemyNormalAttackAbility : public EnemyActiveAbilityBase {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  // scaleTime = max(final attack speed, 0.8) for a normal attack, 1 for any other kind.
  void OnStartAbility() override;
  // The sound, then the caster's onPerNormalAttack, then the owner's onAttacked.
  void OnActivate() override;

  DESCRIBE(EnemyNormalAttackAbility, EnemyActiveAbilityBase)
};

class EnemyMeleeAttackAbility : public EnemyNormalAttackAbility {
 public:
  // The hit, unless a before-attack handler cancels it: DamagePercent (100) of the final damage.
  void OnActivate() override;
  DESCRIBE(EnemyMeleeAttackAbility, EnemyNormalAttackAbility)
};

class EnemyRangeAttackAbility : public EnemyNormalAttackAbility {
 public:
  void OnActivate() override;
  // The shot of EnemyProjectileAbilityBase, for this ability's pool entry.
  void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                       float lifeTime, float arcHeight);
  DESCRIBE(EnemyRangeAttackAbility, EnemyNormalAttackAbility)
};

// Hits the wall with `damage`: the pre-wall-damage event, then a DamageInfo from `from` with the enemy as
// attacker. Nothing without a wall.
void HitWall(EnemyControllerBase& attacker, const BigNumber& damage, ember::Vec2 from);
// The hit spark of an enemy's strike on the wall.
void PlayEnemyAttackFx(ember::Vec2 at);

}  // namespace emberwall
