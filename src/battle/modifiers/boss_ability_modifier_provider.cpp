#include "battle/modifiers/boss_ability_modifier_provider.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

bool BossAbilityModifierProvider::CanApply(EnemyControllerBase& enemy) {
  const EnemyStatModifier* stats = enemy.StatModifier();
  return stats && stats->IsType(EnemyType::Boss);
}

void BossAbilityModifierProvider::Modify(EnemyControllerBase& enemy) {
  if (!CanApply(enemy)) return;
  // TODO(enemy-abilities): unless the boss's caster already holds ABILITY_NAME, copy the table's template
  // under the caster, name it, set it up for the boss with _param's share and cooldown and register it.
}

}  // namespace emberwall
