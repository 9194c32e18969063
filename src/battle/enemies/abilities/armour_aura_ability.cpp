/*
 * Keeps the set of allies under the aura and the one armour record they share, so that membership
 * and armour change together. Setup and ClearAbility empty the set, CheckEnemiesOutOfArea drops
 * leavers, and all three take the armour off through RemoveImpactFromEnemy.
 */
#include "battle/enemies/abilities/armour_aura_ability.h"

#include "battle/enemies/enemy_controller_base.h"
#include "config/modify_stat_data.h"
#include "engine/core/node.h"

namespace emberwall {

void EnemyArmourAuraAbility::Setup(EnemyControllerBase* enemy) {
  EnemyTimedAreaAbility::Setup(enemy);
  // A pooled caster may come back while its last aura still held allies.
  _affectedEnemies.Clear([this](EnemyControllerBase& ally) { RemoveImpactFromEnemy(ally); });
  // Replaced only after the set is emptied, because RemoveImpactFromEnemy works with the record
  // held at that moment and needs the old one.
  _modifyArmor =
      std::make_shared<ModifyStatData>(EStatType::Armor, ArmourKind(), GetStat(AbilityParam::BuffPercent, 0));
  if (goFx) goFx->SetActive(false);
  _durationRemaining = 0;
}

void EnemyArmourAuraAbility::CheckEnemiesOutOfArea() {
  DropLeaversOfArea(_affectedEnemies, *this, [this](EnemyControllerBase& ally) {
    // A fallen ally's icons went with its death.
    if (!ally.IsDead()) OnAllyLeaves(ally);
    RemoveImpactFromEnemy(ally);
  });
}

void EnemyArmourAuraAbility::ImpactWithEnemy(EnemyControllerBase& enemy) {
  AddArmourRecord(enemy, _modifyArmor);
}

void EnemyArmourAuraAbility::RemoveImpactFromEnemy(EnemyControllerBase& enemy) {
  // Null until the first Setup has run.
  if (_modifyArmor) RemoveArmourRecord(enemy, *_modifyArmor);
}

void EnemyArmourAuraAbility::ClearAbility() {
  EnemyTimedAreaAbility::ClearAbility();
  _affectedEnemies.Clear([this](EnemyControllerBase& ally) { RemoveImpactFromEnemy(ally); });
}

}  // namespace emberwall
