/*
 * Compares an enemy's vertical distance to its target with a stat-given range on each update, and
 * starts an effect once the enemy is close enough. CanActivate is false in these classes, so the
 * work begins in OnUpdate, and flags keep an effect that is already running from being started
 * again on the next update. The driller's effect is a coroutine tied to _life; the other two add
 * stat modifiers to the owner and remove them by id. The enable and disable hooks clear what an
 * interrupted effect left on the owner.
 */
#include "battle/enemies/abilities/wall_approach_abilities.h"

#include <cmath>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/move_component.h"
#include "config/modify_stat_data.h"
#include "engine/async/waits.h"

namespace emberwall {

namespace {
constexpr float kTunnelSpeed = 30;  // world units a second
}  // namespace

// Only y counts, so an enemy far to the side is still near. The bound is inclusive: with a range
// of 12 and a target at y 0, an owner at y 12 is inside and one at 12.5 is not. Without an owner
// the answer is false.
bool WithinWallApproach(const EnemyActiveAbilityBase& ability, float fallback) {
  const EnemyControllerBase* owner = ability.Owner();
  if (!owner) return false;
  return ability.GetStat(AbilityParam::RangeIncrease, fallback) >=
         std::abs(owner->WorldPosition().y - ability.TargetPosition().y);
}

// ---- Driller

float DrillerAttackAbility::AbilityRange() const { return GetStat(AbilityParam::RangeIncrease, 12); }

void DrillerAttackAbility::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Passive;
  _isExecutingSkill = false;
  _isApplied = false;
}

void DrillerAttackAbility::ResetState() {
  _isExecutingSkill = false;
  _isApplied = false;
}

// A run can be cut off between its two SetTargetable calls, so every way of stopping it must also
// make the owner targetable again.
void DrillerAttackAbility::Cleanup() {
  if (owner) owner->SetTargetable(true);
}

void DrillerAttackAbility::OnEnable() {
  EnemyActiveAbilityBase::OnEnable();
  ResetState();
}

// The run ends before Cleanup, so it cannot hide the owner again afterwards.
void DrillerAttackAbility::OnDisable() {
  _life.EndLife();
  Cleanup();
  EnemyActiveAbilityBase::OnDisable();
}

void DrillerAttackAbility::ClearAbility() {
  EnemyActiveAbilityBase::ClearAbility();
  _life.EndLife();
  Cleanup();
}

// The fallback 12 is the one AbilityRange uses; change both together. The flag is set before the
// coroutine starts, so the next update does not start a second run.
void DrillerAttackAbility::OnUpdate() {
  if (_isExecutingSkill || !owner || owner->IsDead() || !WithinWallApproach(*this, 12)) return;
  _isExecutingSkill = true;
  ExecuteSkillAsync().WithCancellation(_life.Token());
}

ember::Task<> DrillerAttackAbility::ExecuteSkillAsync() {
  // The destructor clears the flag on every way out of the coroutine, the early co_returns
  // included.
  struct Done {
    DrillerAttackAbility& self;
    ~Done() { self._isExecutingSkill = false; }
  } done{*this};
  EnemyControllerBase* enemy = owner;
  if (MoveComponent* move = enemy->MoveComp()) move->SetMoving(false);
  PlayOwnerAnimation(enemy, ANIM_START);
  // The enemy stands still but can still be targeted during this delay, since SetTargetable(false)
  // comes after it. The owner may be gone when the delay ends, hence the new check.
  co_await ember::Delay(_abilityExcuteDelay);
  if (!owner) co_return;
  // Underground, heroes cannot find it until it bursts out.
  owner->SetTargetable(false);
  // The goal is fixed here: straight along the enemy's own x to the target's y. Later changes of
  // targetPosition do not bend the run.
  const ember::Vec2 to{owner->WorldPosition().x, targetPosition.y};
  if (MoveComponent* move = owner->MoveComp()) {
    move->SetMoveTarget(to);
    move->SetMoveSpeed(kTunnelSpeed);
    move->SetMoving(true);
  }
  // A lost owner or stat modifier also ends the wait, otherwise it could never finish. With an
  // attack range of 2 and to.y at 0, the enemy surfaces once its y is 2 or less.
  co_await ember::WaitUntil([this, to] {
    return !owner || !owner->StatModifier() ||
           owner->StatModifier()->AttackRange() >= std::abs(owner->WorldPosition().y - to.y);
  });
  if (!owner) co_return;
  owner->SetTargetable(true);
  PlayOwnerAnimation(owner, ANIM_END);
}

// ---- W16

void W16PassiveAbility::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Passive;
  _spd = std::make_shared<ModifyStatData>(SPEED_BUFF_ID, EStatType::MoveSpeed, EValueModifyType::Percent,
                                          GetStat(AbilityParam::MoveSpeed, 200));
  _isApplied = false;
}

void W16PassiveAbility::RemoveSpeedBuff() {
  if (EnemyStatModifier* stats = owner ? owner->StatModifier() : nullptr)
    stats->RemoveModifyStatData(SPEED_BUFF_ID);
}

// Clears the buff by id as well as the flags, so an enabled enemy starts without one from an
// earlier use.
void W16PassiveAbility::OnEnable() {
  EnemyActiveAbilityBase::OnEnable();
  _isApplied = false;
  _isExecutingSkill = false;
  RemoveSpeedBuff();
}

void W16PassiveAbility::OnDisable() {
  RemoveSpeedBuff();
  _isApplied = false;
  _isExecutingSkill = false;
  EnemyActiveAbilityBase::OnDisable();
}

void W16PassiveAbility::OnUpdate() {
  EnemyStatModifier* stats = owner ? owner->StatModifier() : nullptr;
  if (!stats) return;
  // _isExecutingSkill stays set when the enemy leaves the range, so the animation plays on the
  // first entry after enabling, while the buff comes and goes with each entry and exit.
  if (WithinWallApproach(*this, 1)) {
    if (!_isExecutingSkill) PlayOwnerAnimation(owner, STR_ANIM_OWNER_START);
    _isExecutingSkill = true;
    if (_isApplied || !_spd) return;
    _isApplied = true;
    stats->AddModifyStat(_spd);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
  } else if (_isApplied) {
    _isApplied = false;
    stats->RemoveModifyStatData(SPEED_BUFF_ID);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
  }
}

// ---- W17

void W17PassiveAbility::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Passive;
  // Both amounts are negated: a stat of 50 becomes a modifier of -50 percent.
  _slowSpd =
      std::make_shared<ModifyStatData>(SPEED_DEBUFF_ID, EStatType::MoveSpeed, EValueModifyType::Percent,
                                       -GetStat(AbilityParam::MoveSpeed, 50));
  _reduceDmg = std::make_shared<ModifyStatData>(DMG_DEBUFF_ID, EStatType::Damage, EValueModifyType::Percent,
                                                -GetStat(AbilityParam::DamagePercent, 50));
  _isApplied = false;
}

void W17PassiveAbility::ResetState() {
  _isApplied = false;
  ClearDebuff();
}

void W17PassiveAbility::OnEnable() {
  EnemyActiveAbilityBase::OnEnable();
  ResetState();
}

void W17PassiveAbility::OnDisable() {
  ClearDebuff();
  EnemyActiveAbilityBase::OnDisable();
}

void W17PassiveAbility::OnUpdate() {
  EnemyStatModifier* stats = owner ? owner->StatModifier() : nullptr;
  if (!stats) return;
  const bool inside = WithinWallApproach(*this, 1);
  if (inside && !_isApplied) {
    _isApplied = true;
    // The hit must come before _reduceDmg is added, or the ram itself would be weakened by the
    // debuff.
    DealDamageWithBaseDmg();
    PlayOwnerAnimation(owner, STR_ANIM_OWNER_END);
    stats->AddModifyStat(_slowSpd);
    stats->AddModifyStat(_reduceDmg);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
    stats->ReCalculateFinalStats(EStatType::Damage);
  } else if (!inside && _isApplied) {
    _isApplied = false;
    ClearDebuff();
  }
}

void W17PassiveAbility::DealDamageWithBaseDmg() {
  if (!owner || !owner->StatModifier()) return;
  HitWallDirect(*owner, owner->StatModifier()->Dmg(), owner->WorldPosition());
}

// Removing an id that was never added is part of normal use here, as OnEnable calls this before
// any entry. Both stats are recalculated after both removals.
void W17PassiveAbility::ClearDebuff() {
  EnemyStatModifier* stats = owner ? owner->StatModifier() : nullptr;
  if (!stats) return;
  stats->RemoveModifyStatData(SPEED_DEBUFF_ID);
  stats->RemoveModifyStatData(DMG_DEBUFF_ID);
  stats->ReCalculateFinalStats(EStatType::MoveSpeed);
  stats->ReCalculateFinalStats(EStatType::Damage);
}

}  // namespace emberwall
