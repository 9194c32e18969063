/*
 * Gives an enemy ability its owner, caster, range and target, and answers the tests that decide
 * whether it may act. Setup has to run first: without an owner InRange is false, and without a
 * caster OnComplete does nothing.
 */
#include "battle/enemies/enemy_active_ability_base.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "foundation/random_draw.h"

namespace emberwall {

void EnemyActiveAbilityBase::Setup(EnemyControllerBase* enemy) {
  owner = enemy;
  abilityCaster = enemy ? enemy->AbilityCaster() : nullptr;
  if (enemy && enemy->StatModifier())
    SetAbilityBase(AbilityParam::Range, enemy->StatModifier()->AttackRange());
  // The wall's position is read once here, so InRange measures against this stored point.
  targetPosition = enemy ? enemy->WallPosition() : ember::Vec2{0, 0};
}

void EnemyActiveAbilityBase::Init(float regenPercent, float healInterval) {
  SetAbilityBase(AbilityParam::RecoveryHpMax, regenPercent);
  SetAbilityBase(AbilityParam::HealTime, healInterval);
}

bool EnemyActiveAbilityBase::InRange() const {
  if (!owner) return false;
  // Only height counts, and equality passes: from y 4 to a target at y 1, a range of 3 is enough.
  return GetStat(AbilityParam::Range, 0) >= std::abs(owner->WorldPosition().y - targetPosition.y);
}

bool EnemyActiveAbilityBase::IsChanceActive() const {
  return RandomReal(0, 100) <= GetStat(AbilityParam::ChanceActive, 0);
}

bool EnemyActiveAbilityBase::IsPerHit(int countPerHit) const {
  const float per_hit = GetStat(AbilityParam::PerHit, 1);
  // Converting NaN or infinity to int is undefined, so those become 1. A PerHit of 3.7 is cut to
  // 3, letting counts 0, 1 and 2 pass; zero or less is raised to 1.
  const int bound = std::isfinite(per_hit) ? std::max(1, static_cast<int>(per_hit)) : 1;
  return countPerHit < bound;
}

void EnemyActiveAbilityBase::OnComplete() {
  if (abilityCaster) abilityCaster->ResetCurrentAbility();
}

}  // namespace emberwall
