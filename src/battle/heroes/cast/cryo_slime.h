// Cryo Slime, the Common ice slime: frosty spits that slow what they hit, and a chill wave around its
// target. Its abilities are the frame's, under names of their own; its template carries their effects.
#pragma once

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class CryoSlime : public HeroRangeBase {
  DESCRIBE(CryoSlime, HeroRangeBase)
};

class HeroAbilityFrostChill : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityFrostChill, HeroNormalAttackAbility)
};
class HeroAbilitySticky : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilitySticky, HeroNormalAttackAbility)
};

}  // namespace emberwall
