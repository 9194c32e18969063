/*
 * Heals enemies by a percent of their maximum hit points, on a timer or on counted attacks. The
 * two timed forms run their clock each frame and leave the sum to RegenHpPercent; the
 * attack-counting form does its own and stores a whole number. Each Setup restarts the clock or
 * count, so a pooled enemy inherits no progress from its last life.
 */
#include "battle/enemies/enemy_hp_regen_abilities.h"

#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {

// With a maximum of 1000, 980 left and percent 5, the sum is 980 + 50 = 1030 and Min stores 1000.
void RegenHpPercent(EnemyControllerBase& enemy, float percent) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (percent <= 0 || !stats || enemy.IsDead()) return;
  const BigNumber max = stats->MaxHp();
  if (stats->GetCurrentHp() >= max) return;
  stats->SetCurrentHp((stats->GetCurrentHp() + max * BigNumber(percent / 100)).Min(max));
}

namespace {

void PlayHeal(const EnemyActiveAbilityBase& ability, const EnemyControllerBase& owner) {
  FxManager* fx = FxManager::Find();
  if (!fx) return;
  fx->PlayFxHeal(ability.WorldPosition() + ember::Vec2{0, 1}, {owner.Size(), owner.Size()}, EHealFxType::Heal,
                 false);
}

}  // namespace

void BossHpRegenSkill::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Passive;
  healTimer = 0;
}

void BossHpRegenSkill::OnUpdate() {
  healTimer += DeltaTime();
  if (healTimer < GetStat(AbilityParam::HealTime, 1)) return;
  // The surplus is dropped: with HealTime 1 and frames of 0.6 s, the heal comes at 1.2 s and the
  // next wait starts from 0, not 0.2.
  healTimer = 0;
  const float percent = GetStat(AbilityParam::RecoveryHpMax, 0);
  if (percent <= 0 || !owner || owner->IsDead()) return;
  RegenHpPercent(*owner, percent);
  PlayHeal(*this, *owner);
}

void RecoveryHpMaxAttackOnHitAbility::Setup(EnemyControllerBase* enemy) {
  owner = enemy;
  eAbilityKind = EAbilityKind::Passive;
  _countAttackHit = 0;
  // The old listener goes before the new one is added; otherwise a respawned enemy would count
  // each attack twice.
  if (subscribed_caster_ && per_attack_listener_)
    subscribed_caster_->onPerNormalAttack.Remove(per_attack_listener_);
  per_attack_listener_ = {};
  subscribed_caster_ = nullptr;
  EnemyAbilityCaster* caster = enemy ? enemy->AbilityCaster() : nullptr;
  if (!caster) return;
  per_attack_listener_ =
      caster->onPerNormalAttack.Add(*this, &RecoveryHpMaxAttackOnHitAbility::OnPerNormalAttack);
  subscribed_caster_ = caster;
}

void RecoveryHpMaxAttackOnHitAbility::OnPerNormalAttack() {
  ++_countAttackHit;
  // With PerHit 3, calls one and two stop here and the third restarts the count. A PerHit below 1
  // acts as 1.
  if (_countAttackHit < std::max(1, static_cast<int>(GetStat(AbilityParam::PerHit, 1)))) return;
  if (owner) PlayHeal(*this, *owner);
  _countAttackHit = 0;
  if (!owner) return;
  EnemyStatModifier* stats = owner->StatModifier();
  const float percent = GetStat(AbilityParam::RecoveryHpMax, 0);
  if (percent <= 0 || !stats || stats->GetCurrentHp() >= stats->MaxHp() || owner->IsDead()) return;
  const BigNumber healed =
      (stats->GetCurrentHp() + stats->MaxHp() * BigNumber(percent / 100)).Min(stats->MaxHp());
  // Maximum 230, current 100 and percent 1 give 102.3, stored as 102.
  stats->SetCurrentHp(healed.RoundToInt());
}

void InfinityTowerBossHpRegenPassive::Setup(EnemyControllerBase* enemy, float regenPercent, float cooldown) {
  _owner = enemy;
  _regenPercent = regenPercent;
  _cooldown = cooldown;
  // Starts full, so the first heal comes one whole cooldown after Setup.
  _timer = cooldown;
}

void InfinityTowerBossHpRegenPassive::Update() {
  if (!_owner || _owner->IsDead()) return;
  _timer -= DeltaTime();
  if (_timer > 0) return;
  _timer = _cooldown;
  RegenHpPercent(*_owner, _regenPercent);
}

}  // namespace emberwall
