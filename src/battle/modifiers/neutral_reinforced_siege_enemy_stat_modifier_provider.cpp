/*
 * Offers one preset stat record to enemies whose type matches the parameter's.
 */
#include "battle/modifiers/neutral_reinforced_siege_enemy_stat_modifier_provider.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

NeutralReinforcedSiegeEnemyStatModifierProvider::NeutralReinforcedSiegeEnemyStatModifierProvider(
    std::shared_ptr<const SiegeEnemyStatParam> param)
    : id(ModifyStatData::NewId()), _debuffParam(std::move(param)) {}

bool NeutralReinforcedSiegeEnemyStatModifierProvider::CanApply(EnemyControllerBase& enemy) {
  // An enemy without its stat component is refused, so that must exist before the pipeline runs.
  const EnemyStatModifier* stats = enemy.StatModifier();
  return stats && AppliesTo(stats->GetEnemyType());
}

ModifyStatDataList NeutralReinforcedSiegeEnemyStatModifierProvider::GetStatModifiers() {
  if (!_debuffParam || !_debuffParam->statData) return {};
  // This is the parameter's own record, not a copy: a change to it reaches every enemy that holds
  // it.
  return {_debuffParam->statData};
}

}  // namespace emberwall
