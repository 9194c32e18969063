// Toxic Slime, the Common poison slime: oozing spits that poison what they hit. Its abilities are the frame's
// plain normal attack under names of their own; its template carries their effects.
#pragma once

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class ToxicSlime : public HeroRangeBase {
  DESCRIBE(ToxicSlime, HeroRangeBase)
};

class HeroAbilityGale : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityGale, HeroNormalAttackAbility)
};
class HeroAbilityToxicOoze : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityToxicOoze, HeroNormalAttackAbility)
};

}  // namespace emberwall
