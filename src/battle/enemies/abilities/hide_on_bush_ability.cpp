/*
 * Switches an enemy between hidden and shown on two inputs: OnUpdate reacts to the wall coming
 * into or going out of reach, and a per-attack hook counts normal attacks. EnterHide and ExitHide
 * handle the miss chance for hero shots, guarded by _isHidden, while SetHide and SetReveal set the
 * state and the owner's hidden flag; callers use them in pairs so that the two stay in step.
 */
#include "battle/enemies/abilities/hide_on_bush_ability.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"

namespace emberwall {

int HideOnBushAbility::HIT_TO_SWITCH() const {
  return std::max(1, static_cast<int>(std::nearbyint(GetStat(AbilityParam::PerHit, 1))));
}

float HideOnBushAbility::missProjectileChance() const {
  // Turns percent into a fraction: 30 becomes 0.3.
  return GetStat(AbilityParam::MissAttackPercent, 0) / 100;
}

void HideOnBushAbility::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  _state = BushState::Reveal;
  _hitCount = 0;
  eAbilityKind = EAbilityKind::Passive;
  _enteredRange = false;
  _isHidden = false;
  Bind();
}

void HideOnBushAbility::Bind() {
  if (!owner) return;
  if (!abilityCaster) abilityCaster = owner->AbilityCaster();
  _perAttack.Bind(abilityCaster.Get(), *this, &HideOnBushAbility::OnPerNormalAttack);
}

void HideOnBushAbility::Unbind() { _perAttack.Unbind(); }

void HideOnBushAbility::OnEnable() {
  EnemyActiveAbilityBase::OnEnable();
  _hitCount = 0;
  _enteredRange = false;
  // Without an owner there is nothing to show or bind yet; Setup does the binding once it has one.
  if (!owner) return;
  ExitHide();
  Bind();
  SetReveal();
}

void HideOnBushAbility::OnDisable() {
  // Unhooked and shown before the base disable, so the owner does not keep its miss chance or
  // hidden flag once this ability stops.
  Unbind();
  ExitHide();
  SetReveal();
  EnemyActiveAbilityBase::OnDisable();
}

void HideOnBushAbility::OnUpdate() {
  const bool in_range = InRange();
  // Acts on the change of range, not on being in range, so a switch made by attack count is not
  // undone on the next frame.
  if (in_range && !_enteredRange) {
    _enteredRange = true;
    EnterHide();
    SetHide();
  } else if (_enteredRange && !in_range) {
    _enteredRange = false;
    ExitHide();
    SetReveal();
  }
}

void HideOnBushAbility::OnPerNormalAttack() {
  // With a threshold of 3, attacks one and two only count; the third switches and the count starts
  // again from 0.
  if (++_hitCount < HIT_TO_SWITCH()) return;
  _hitCount = 0;
  if (_state == BushState::Hide) {
    ExitHide();
    SetReveal();
  } else {
    EnterHide();
    SetHide();
  }
}

void HideOnBushAbility::EnterHide() {
  if (_isHidden) return;
  _isHidden = true;
  if (owner) owner->SetMissHeroProjectileChance(missProjectileChance());
  PlayOwnerAnimation(owner, "skill_start");
}

void HideOnBushAbility::SetHide() {
  _state = BushState::Hide;
  if (!owner) return;
  owner->SetHidden(true);
  PlayOwnerAnimation(owner, "skill_idle", true);
}

void HideOnBushAbility::ExitHide() {
  if (!_isHidden) return;
  _isHidden = false;
  if (owner) owner->ClearMissHeroProjectileChance();
  PlayOwnerAnimation(owner, "skill_end");
}

void HideOnBushAbility::SetReveal() {
  _state = BushState::Reveal;
  if (!owner) return;
  owner->SetHidden(false);
  if (EnemyAnimationController* anim = owner->AnimationController()) anim->PlayAnimIdle();
}

}  // namespace emberwall
