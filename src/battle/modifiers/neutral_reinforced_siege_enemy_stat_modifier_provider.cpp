#include "battle/modifiers/neutral_reinforced_siege_enemy_stat_modifier_provider.h"

namespace emberwall {

NeutralReinforcedSiegeEnemyStatModifierProvider::NeutralReinforcedSiegeEnemyStatModifierProvider(
    std::shared_ptr<const EnemyStatInfinityTowerTradeoffParam> param)
    : id(ModifyStatData::NewId()), _debuffParam(std::move(param)) {}

bool NeutralReinforcedSiegeEnemyStatModifierProvider::CanApply(EnemyControllerBase& enemy) {
  // TODO(enemies): AppliesTo(enemy.statModifier->GetEnemyType()) once the enemy unit is built; until then
  // it adds to nobody.
  return false;
}

ModifyStatDataList NeutralReinforcedSiegeEnemyStatModifierProvider::GetStatModifiers() {
  if (!_debuffParam || !_debuffParam->statData) return {};
  return {_debuffParam->statData};
}

}  // namespace emberwall
