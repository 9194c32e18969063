#include "battle/modifiers/boss_ability_modifier_provider.h"

namespace emberwall {

bool BossAbilityModifierProvider::CanApply(EnemyControllerBase& enemy) {
  // TODO(enemies): enemy.statModifier->IsType(EnemyType::Boss) once the enemy unit is built.
  return false;
}

void BossAbilityModifierProvider::Modify(EnemyControllerBase& enemy) {
  if (!CanApply(enemy)) return;
  // TODO(enemy-abilities): unless the boss's caster already holds ABILITY_NAME, copy the table's template
  // under the caster, name it, set it up for the boss with _param's share and cooldown and register it.
}

}  // namespace emberwall
