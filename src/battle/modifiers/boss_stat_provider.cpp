#include "battle/modifiers/boss_stat_provider.h"

#include <memory>

namespace emberwall {

bool BossStatProvider::CanApply(EnemyControllerBase& enemy) {
  // TODO(enemies): AppliesTo(the enemy's row type) once the enemy unit lands.
  return false;
}

ModifyStatDataList BossStatProvider::GetStatModifiers() {
  return {std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::More, -_hpBonusPercent)};
}

}  // namespace emberwall
