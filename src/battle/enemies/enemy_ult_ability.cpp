/*
 * Ties the projectile ability to the owner's rage: the stat component decides whether the ultimate
 * may start, and ConsumeRage is called only from OnComplete, before the base completion runs.
 * Without an owner or stat component it cannot activate.
 */
#include "battle/enemies/enemy_ult_ability.h"

#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

void EnemyUltAbility::Setup(EnemyControllerBase* enemy) {
  EnemyProjectileAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Ultimate;
}

bool EnemyUltAbility::CanActivate() {
  return owner && owner->StatModifier() && owner->StatModifier()->CanActivateUltimate();
}

void EnemyUltAbility::OnStartAbility() {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr) anim->PlayAnimUlt(1);
}

void EnemyUltAbility::OnComplete() {
  if (owner && owner->StatModifier()) owner->StatModifier()->ConsumeRage();
  EnemyProjectileAbilityBase::OnComplete();
}

}  // namespace emberwall
