// Electro Slime, the Common thunder slime: shocks that now and then stun what they hit. Its abilities are
// the frame's under names of their own; its template carries their effects.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class ElectroSlime : public HeroRangeBase {
  DESCRIBE(ElectroSlime, HeroRangeBase)
};

class HeroAbilityShock : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityShock, HeroNormalAttackAbility)
};

// The bare ability: always ready and does nothing, so no hero lists it (it would starve every ability
// behind it).
class ElectroSlimeNormalAttack : public HeroActiveAbilityBase {
  DESCRIBE(ElectroSlimeNormalAttack, HeroActiveAbilityBase)
};

// The frame's animated delivery under a name of its own.
class ShockChainDelivery : public HeroAbilityDeliveryAnimated {
  DESCRIBE(ShockChainDelivery, HeroAbilityDeliveryAnimated)
};

}  // namespace emberwall
