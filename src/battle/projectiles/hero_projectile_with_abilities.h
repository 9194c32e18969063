// A shot that, besides its hit, fires a list of hero abilities where it lands (a burst, a split, a field).
// Its hit always regenerates the hero's mana, and the shot hides at once; the abilities are the template's.
#pragma once

#include <vector>

#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class HeroActiveAbilityBase;

class HeroProjectileWithAbilities : public HeroProjectile {
 public:
  std::vector<ember::Ref<HeroActiveAbilityBase>> abilities;

  void ImpactWithEnemy(EnemyControllerBase* enemy) override;

  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(HeroProjectileWithAbilities, HeroProjectile)
};

}  // namespace emberwall
