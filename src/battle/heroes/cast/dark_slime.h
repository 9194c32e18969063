// Dark Slime, the Rare dark slime: a burrowing strike that runs along the ground to its target and always
// deals the slime's full damage, never a critical hit. Its abilities are the frame's under names of their
// own.
#pragma once

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class DarkSlime : public HeroRangeBase {
  DESCRIBE(DarkSlime, HeroRangeBase)
};

class HeroAbilityDigging : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityDigging, HeroNormalAttackAbility)
};
class HeroAbilityShadowStrike : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityShadowStrike, HeroNormalAttackAbility)
};

// The mound: the hero's full damage, never critical.
class DiggingDelivery : public HeroProjectile {
 public:
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroProjectile::Init;
  DESCRIBE(DiggingDelivery, HeroProjectile)
};

}  // namespace emberwall
