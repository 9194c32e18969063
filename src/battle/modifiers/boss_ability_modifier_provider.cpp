/*
 * Gives a boss its regeneration ability through the enemy's caster. Modify checks the enemy,
 * acquires the ability by name, binds it to its owner, sets its share and cooldown, and registers
 * it last, when it is fully configured.
 */
#include "battle/modifiers/boss_ability_modifier_provider.h"

#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

// An enemy without a stat modifier has no readable type and is refused.
bool BossAbilityModifierProvider::CanApply(EnemyControllerBase& enemy) {
  const EnemyStatModifier* stats = enemy.StatModifier();
  return stats && stats->IsType(EnemyType::Boss);
}

void BossAbilityModifierProvider::Modify(EnemyControllerBase& enemy) {
  if (!CanApply(enemy) || !_param) return;
  EnemyAbilityCaster* caster = enemy.AbilityCaster();
  // The look-up comes before acquiring, so a boss that has the ability is not given a second.
  if (!caster || caster->GetAbility(ABILITY_NAME)) return;
  auto* regen = dynamic_cast<EnemyActiveAbilityBase*>(caster->AcquireAbility(ABILITY_NAME));
  if (!regen) return;  // the ability table has no such template
  regen->GetNode().SetName(ABILITY_NAME);
  regen->Setup(&enemy);
  regen->Init(_param->regenPercent, _param->cooldown);
  caster->RegisterAbility(regen);
}

}  // namespace emberwall
