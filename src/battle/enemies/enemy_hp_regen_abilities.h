// The three ways an enemy regains hit points on its own. BossHpRegenSkill heals a boss by a percent of its
// maximum every HealTime seconds; RecoveryHpMaxAttackOnHitAbility every PerHit-th normal attack;
// InfinityTowerBossHpRegenPassive (a plain component) on a cooldown. All cap at the maximum and stop once
// the enemy is dead, so a dying boss never comes back above 0.
#pragma once

#include "battle/enemies/enemy_active_ability_base.h"
#include "engine/core/event.h"

namespace emberwall {

class BossHpRegenSkill : public EnemyActiveAbilityBase {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return true; }
  void OnUpdate() override;

 protected:
  float healTimer = 0;  // seconds, counts up

  DESCRIBE(BossHpRegenSkill, EnemyActiveAbilityBase)
};

class RecoveryHpMaxAttackOnHitAbility : public EnemyActiveAbilityBase {
 public:
  // Subscribes to the caster's per-attack hook once: a spawn from the pool replaces the earlier one.
  void Setup(EnemyControllerBase* enemy) override;
  void OnPerNormalAttack();

 protected:
  int _countAttackHit = 0;
  ember::ListenerId per_attack_listener_;
  ember::Ref<AbilityCaster> subscribed_caster_;

  DESCRIBE(RecoveryHpMaxAttackOnHitAbility, EnemyActiveAbilityBase)
};

class InfinityTowerBossHpRegenPassive : public CachedBehaviour {
 public:
  float _regenPercent = 0;  // of the maximum hit points
  float _cooldown = 0;      // seconds

  void Setup(EnemyControllerBase* enemy, float regenPercent, float cooldown);

 protected:
  void Update() override;

  EnemyControllerBase* _owner = nullptr;
  float _timer = 0;

  DESCRIBE(InfinityTowerBossHpRegenPassive, CachedBehaviour, _regenPercent, _cooldown)
};

// current + maximum x percent / 100, capped at the maximum; nothing on a dead enemy or one already full.
void RegenHpPercent(EnemyControllerBase& enemy, float percent);

}  // namespace emberwall
