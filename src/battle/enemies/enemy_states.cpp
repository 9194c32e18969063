/*
 * Chooses what an enemy does next and sets its walking flag, animation and ability to match. Idle,
 * move and attack share one order of tests: being disabled wins, then starting an ability, then
 * walking or standing by the range test. A state returns as soon as it has asked the controller
 * for a change, so one call requests at most one. The move component, animation controller and
 * caster are all optional, and a missing one skips its step.
 */
#include "battle/enemies/enemy_states.h"

#include "battle/abilities/active_ability_base.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/move_component.h"

namespace emberwall {

namespace {

void StopWalking(EnemyControllerBase& enemy) {
  if (MoveComponent* move = enemy.MoveComp()) move->SetMoving(false);
}

void PlayIdle(EnemyControllerBase& enemy) {
  if (EnemyAnimationController* anim = enemy.AnimationController()) anim->PlayAnimIdle();
}

// Asks the caster to choose and start an ability; true when one started.
bool ChoosesAbility(EnemyControllerBase& enemy) {
  EnemyAbilityCaster* caster = enemy.AbilityCaster();
  // CanAttack comes before the caster call, so a blocked enemy does not start an ability.
  return caster && enemy.CanAttack() && caster->CanActivateAbility();
}

// False without a caster, so such an enemy walks for as long as it can move.
bool InRange(EnemyControllerBase& enemy) {
  EnemyAbilityCaster* caster = enemy.AbilityCaster();
  return caster && caster->AreAbilitiesInRange();
}

}  // namespace

void EnemyStaticState::OnEnter(EnemyControllerBase& enemy) {
  StopWalking(enemy);
  PlayIdle(enemy);
}

void EnemyIdleState::OnEnter(EnemyControllerBase& enemy) {
  StopWalking(enemy);
  PlayIdle(enemy);
}

void EnemyIdleState::OnExecute(EnemyControllerBase& enemy) {
  if (enemy.IsDisabled()) return enemy.ChangeDisableState();
  if (ChoosesAbility(enemy)) return enemy.ChangeAttackState();
  // An enemy in range with no ability to start stays idle and asks again on the next call.
  if (enemy.CanMove() && !InRange(enemy)) return enemy.ChangeMoveState();
}

void EnemyMoveState::OnEnter(EnemyControllerBase& enemy) {
  if (MoveComponent* move = enemy.MoveComp()) move->SetMoving(true);
  if (EnemyAnimationController* anim = enemy.AnimationController()) anim->PlayAnimMove();
}

void EnemyMoveState::OnExecute(EnemyControllerBase& enemy) {
  if (enemy.IsDisabled()) return enemy.ChangeDisableState();
  if (ChoosesAbility(enemy)) return enemy.ChangeAttackState();
  if (!enemy.CanMove() || InRange(enemy)) return enemy.ChangeIdleState();
}

void EnemyAttackState::OnEnter(EnemyControllerBase& enemy) {
  StopWalking(enemy);
  if (EnemyAbilityCaster* caster = enemy.AbilityCaster()) {
    if (ActiveAbilityBase* ability = caster->CurrentAbility()) ability->Activate();
  }
}

void EnemyAttackState::OnExecute(EnemyControllerBase& enemy) {
  if (enemy.IsDisabled()) return enemy.ChangeDisableState();
  EnemyAbilityCaster* caster = enemy.AbilityCaster();
  // A current ability holds the state: range is not tested again until the caster has none.
  if (caster && caster->CurrentAbility()) {
    caster->CurrentAbility()->UpdateCasting();
    return;
  }
  if (ChoosesAbility(enemy)) return enemy.ChangeAttackState();
  if (!enemy.CanMove() || InRange(enemy)) return enemy.ChangeIdleState();
  enemy.ChangeMoveState();
}

void EnemyDieState::OnEnter(EnemyControllerBase& enemy) { enemy.Dead(); }

void EnemyDisableState::OnEnter(EnemyControllerBase& enemy) {
  StopWalking(enemy);
  if (EnemyAnimationController* anim = enemy.AnimationController()) anim->PlayAnimStun();
  // The cast does not resume afterwards, since OnExecute leads to idle, which has to choose an
  // ability afresh.
  if (EnemyAbilityCaster* caster = enemy.AbilityCaster()) caster->ResetCurrentAbility();
}

void EnemyDisableState::OnExecute(EnemyControllerBase& enemy) {
  if (!enemy.IsDisabled()) enemy.ChangeIdleState();
}

void EnemyEndGameState::OnEnter(EnemyControllerBase& enemy) {
  StopWalking(enemy);
  PlayIdle(enemy);
}

}  // namespace emberwall
