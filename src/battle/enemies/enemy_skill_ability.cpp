/*
 * Puts a cooldown around the inherited shot. Setup and OnComplete load the timer, OnUpdate runs it
 * down, and CanActivate opens at zero or below.
 */
#include "battle/enemies/enemy_skill_ability.h"

#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

void EnemySkillAbility::Setup(EnemyControllerBase* enemy) {
  EnemyProjectileAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Skill;
  ResetCooldownTimer();
}

void EnemySkillAbility::ResetCooldownTimer() { cooldownTimer = GetStat(AbilityParam::Cooldown, 0); }

void EnemySkillAbility::OnStartAbility() {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr) anim->PlayAnimSkill(1);
}

// The timer goes on falling below zero while the skill waits; OnComplete reloads it, so each new
// cooldown counts from the cast's end.
void EnemySkillAbility::OnUpdate() { cooldownTimer -= DeltaTime(); }

void EnemySkillAbility::OnComplete() {
  ResetCooldownTimer();
  EnemyProjectileAbilityBase::OnComplete();
}

}  // namespace emberwall
