/*
 * Carries an enemy's hit to its target. SetDamageInput must come first, since InflictDamage works
 * from that shared input and not from the stored damageInfo; two events can alter the amount on
 * the way.
 */
#include "battle/combat/damage_dealer_hero.h"

#include "battle/combat/damage_calculator.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/damage_input.h"
#include "battle/combat/i_take_damage_able.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/wall/player_wall_controller.h"
#include "config/boss_raid_global_data_config.h"
#include "engine/core/node.h"

namespace emberwall {

void DamageDealerHero::SetDamageInput(std::shared_ptr<DamageInput> input, EAbilityKind ability_kind) {
  damageInput = std::move(input);
  abilityKind = ability_kind;
}

void DamageDealerHero::SetHeroDamageInfo(const std::string& id, BigNumber dmg, bool critical,
                                         EAbilityKind ability_kind) {
  damageInfo = HeroDamageInfo(dmg, critical, ability_kind);
  damageInfo.heroId = id;
}

void DamageDealerHero::InflictDamage(ITakeDamageAble& take_damage_able) {
  if (!damageInput) return;
  // Held for the whole strike: the hit may end the run and reset this dealer from inside.
  std::shared_ptr<DamageInput> input = damageInput;
  // Calculate copies the target into its events, so it must be set before the call.
  input->target = &take_damage_able;
  DamageResult result = DamageCalculator::Ins().Calculate(*input);
  PreWallDamageEvent hit{input->attacker, CurrentLevelWall(), result.finalDamage};
  GamePlayEventBus::EmitPreWallDamage(hit);
  // The amount is read back from the event, after listeners have changed it. One reduced to 0
  // still lands as 1, because DamageInfo raises it.
  DamageInfo info(hit.damage.ToFloat(), take_damage_able.GetGameObject().WorldPosition(), result.isCritical);
  info.attacker = input->attacker;
  take_damage_able.TakeDamage(info);
}

}  // namespace emberwall
