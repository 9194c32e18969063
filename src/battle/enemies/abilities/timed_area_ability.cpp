#include "battle/enemies/abilities/timed_area_ability.h"

#include "battle/enemies/enemy_controller_base.h"
#include "engine/core/node.h"

namespace emberwall {

void EnemyTimedAreaAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&EnemyTimedAreaAbility::goFx>("goFx", true));
}

void EnemyTimedAreaAbility::OnActivate() {
  _durationRemaining = GetStat(AbilityParam::BuffDuration, 0);
  if (goFx) goFx->SetActive(true);
}

void EnemyTimedAreaAbility::OnUpdate() {
  EnemySkillAbility::OnUpdate();
  if (_durationRemaining <= 0) return;
  _durationRemaining -= DeltaTime();
  CheckEnemiesInArea();
  CheckEnemiesOutOfArea();
  if (_durationRemaining <= 0) ClearAbility();
}

void EnemyTimedAreaAbility::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  if (goFx) goFx->SetActive(false);
  // Ended: a caster cleared at its death must not take anyone in again while it falls.
  _durationRemaining = 0;
}

}  // namespace emberwall
