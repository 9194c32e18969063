// DamageCalculator is the one road every hit takes: the run's rules may change the hit first (the pre-damage
// event, by reference), a critical hit is then multiplied by the attacker's critical damage multiplier, the
// rules are told what was dealt (the post-damage event, a copy), and the result goes back to the damage
// dealer. Armour, the element multiplier and hit points are the target's business.
#pragma once

#include "battle/combat/damage_result.h"
#include "foundation/singleton.h"

namespace emberwall {

class DamageInput;

class DamageCalculator : public Singleton<DamageCalculator> {
 public:
  // Multiplier of a critical hit whose attacker is neither a hero nor an enemy, nor kept at set-up.
  static constexpr float kDefaultCriticalDamageMul = 1.25f;

  // The input's target must be set. The input itself is left as it was.
  DamageResult Calculate(const DamageInput& input);

  // The multiplier a critical hit of this input gets: the live attacker's, else the one kept at set-up, else
  // the default.
  static float CriticalDamageMulOf(const DamageInput& input);

  DESCRIBE(DamageCalculator, ember::Component)
};

}  // namespace emberwall
