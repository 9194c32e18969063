// A normal attack that strikes its target directly with an animated hit at the target's centre instead of
// a flying shot: no critical, counted as a normal attack's hit, no attack sound and no mana.
#pragma once

#include "battle/heroes/abilities/hero_normal_attack_ability.h"

namespace emberwall {

class HeroInstantDamageAbility : public HeroNormalAttackAbility {
 public:
  void Activate() override;
  void OnActivate() override;

 protected:
  ember::Vec2 _target{0, 0};  // the main target's centre when the attack began

  DESCRIBE(HeroInstantDamageAbility, HeroNormalAttackAbility)
};

}  // namespace emberwall
