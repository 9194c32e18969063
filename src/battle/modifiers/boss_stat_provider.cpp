/*
 * Selects enemies by the type their stat modifier holds and supplies one hit-point change in the
 * More manner, built anew at each call.
 */
#include "battle/modifiers/boss_stat_provider.h"

#include <memory>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

bool BossStatProvider::CanApply(EnemyControllerBase& enemy) {
  const EnemyStatModifier* stats = enemy.StatModifier();
  // An enemy without a stat modifier is left out.
  return stats && AppliesTo(stats->GetEnemyType());
}

ModifyStatDataList BossStatProvider::GetStatModifiers() {
  return {std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::More, -_hpBonusPercent)};
}

}  // namespace emberwall
