#include "battle/enemies/abilities/armour_aura_ability.h"

#include "battle/enemies/enemy_controller_base.h"
#include "config/modify_stat_data.h"
#include "engine/core/node.h"

namespace emberwall {

void EnemyArmourAuraAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&EnemyArmourAuraAbility::goFx>("goFx", true));
}

void EnemyArmourAuraAbility::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  // A pooled caster may come back while its last aura still held allies.
  _affectedEnemies.Clear([this](EnemyControllerBase& ally) { RemoveImpactFromEnemy(ally); });
  _modifyArmor =
      std::make_shared<ModifyStatData>(EStatType::Armor, ArmourKind(), GetStat(AbilityParam::BuffPercent, 0));
  if (goFx) goFx->SetActive(false);
  _durationRemaining = 0;
}

void EnemyArmourAuraAbility::OnActivate() {
  _durationRemaining = GetStat(AbilityParam::BuffDuration, 0);
  if (goFx) goFx->SetActive(true);
}

void EnemyArmourAuraAbility::OnUpdate() {
  EnemySkillAbility::OnUpdate();
  if (_durationRemaining <= 0) return;
  _durationRemaining -= DeltaTime();
  CheckEnemiesInArea();
  CheckEnemiesOutOfArea();
  if (_durationRemaining <= 0) ClearAbility();
}

void EnemyArmourAuraAbility::CheckEnemiesOutOfArea() {
  _affectedEnemies.DropLeavers(
      [this](EnemyControllerBase& ally) { return ally.IsDead() || !IsInArea(*this, ally); },
      [this](EnemyControllerBase& ally) {
        // A fallen ally's icons went with its death.
        if (!ally.IsDead()) OnAllyLeaves(ally);
        RemoveImpactFromEnemy(ally);
      });
}

void EnemyArmourAuraAbility::ImpactWithEnemy(EnemyControllerBase& enemy) {
  AddArmourRecord(enemy, _modifyArmor);
}

void EnemyArmourAuraAbility::RemoveImpactFromEnemy(EnemyControllerBase& enemy) {
  if (_modifyArmor) RemoveArmourRecord(enemy, *_modifyArmor);
}

void EnemyArmourAuraAbility::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  if (goFx) goFx->SetActive(false);
  _affectedEnemies.Clear([this](EnemyControllerBase& ally) { RemoveImpactFromEnemy(ally); });
  // Ended: a caster cleared at its death must not gather its allies again while it falls.
  _durationRemaining = 0;
}

}  // namespace emberwall
