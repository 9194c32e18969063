/*
 * Turns one hit's input into its final damage. Calculate copies the input into an event, lets
 * listeners alter it, applies the critical multiplier and then reports the outcome.
 */
#include "battle/combat/damage_calculator.h"

#include "battle/combat/character_base.h"
#include "battle/combat/damage_events.h"
#include "battle/combat/damage_input.h"
#include "battle/modifiers/game_play_event_bus.h"

namespace emberwall {

float DamageCalculator::CriticalDamageMulOf(const DamageInput& input) {
  // A living attacker's current multiplier wins over the kept one. The cast gives null for an
  // attacker of another type too.
  if (const auto* unit = dynamic_cast<const CharacterBase*>(input.attacker.Get()))
    return unit->FinalCriticalDamageMul();
  if (input.keptCriticalDamageMul > 0) return input.keptCriticalDamageMul;
  return kDefaultCriticalDamageMul;
}

DamageResult DamageCalculator::Calculate(const DamageInput& input) {
  PreDamageEvent pre{input.attacker, input.target,     input.heroDamageInfo,
                     input.element,  input.baseDamage, input.isCritical};
  GamePlayEventBus::EmitPreDamage(pre);

  BigNumber damage = pre.finalDmg;
  // The multiplier is the input's attacker's, whatever a listener wrote into the event's.
  if (pre.isCritical) damage = damage * BigNumber(CriticalDamageMulOf(input));

  if (!GamePlayEventBus::OnPostDamageDealt.Empty()) {
    PostDamageEvent post{pre.attacker, pre.target, pre.dmgInfo, pre.element, damage, pre.isCritical};
    GamePlayEventBus::EmitPostDamage(post);
  }
  return DamageResult(damage, pre.isCritical, EElementRelation::Neutral);
}

}  // namespace emberwall
