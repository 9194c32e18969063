#include "battle/modifiers/boss_stat_provider.h"

#include <memory>

namespace emberwall {

bool BossStatProvider::CanApply(EnemyControllerBase& enemy) {
  // TODO(enemies): AppliesTo(enemy.statModifier->GetEnemyType()) once the enemy unit is built; until then
  // no enemy counts as a boss.
  return false;
}

ModifyStatDataList BossStatProvider::GetStatModifiers() {
  return {std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::More, -_hpBonusPercent)};
}

}  // namespace emberwall
