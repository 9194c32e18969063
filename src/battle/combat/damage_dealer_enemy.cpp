#include "battle/combat/damage_dealer_enemy.h"

#include "battle/combat/damage_calculator.h"
#include "battle/combat/damage_input.h"
#include "battle/combat/i_take_damage_able.h"
#include "config/boss_raid_global_data_config.h"
#include "engine/core/node.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {

void DamageDealerEnemy::SetDamageInput(std::shared_ptr<DamageInput> input, EAbilityKind ability_kind) {
  damageInput = std::move(input);
  abilityKind = ability_kind;
}

void DamageDealerEnemy::SetHeroDamageInfo(const std::string& id, BigNumber dmg, bool critical,
                                          EAbilityKind ability_kind) {
  damageInfo.SetDamageInfo(id, dmg, critical, ability_kind);
}

void DamageDealerEnemyOneTime::InflictDamage(ITakeDamageAble& take_damage_able) {
  if (!damageInput) return;  // a delivery struck before its set-up: no hit rather than a crash
  std::shared_ptr<DamageInput> input = damageInput;
  input->target = &take_damage_able;
  const DamageResult result = DamageCalculator::Ins().Calculate(*input);
  damageInfo.SetDamageInfo(damageInfo.heroId, result.finalDamage, result.isCritical, abilityKind);
  // The position is read before the hit: the target may kill, pool or spawn from inside it.
  const ember::Node* impact_at = tfDelivery.Get();
  const ember::Vec2 impact_position = impact_at ? impact_at->WorldPosition() : WorldPosition();
  take_damage_able.TakeDamage(damageInfo, elementType);
  if (ember::Node* fx = fxImpactPrefab.Get()) FxManager::Ins().PlayFxImpact(impact_position, fx);
}

}  // namespace emberwall
