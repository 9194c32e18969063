// An enemy that blows itself up on the wall, one that mends itself once when badly hurt, and a golem whose
// death mends every enemy still standing. Their waits end with the life they began in: a pooled enemy that
// serves its next life is neither killed nor healed by its previous one.
#pragma once

#include <cstdint>

#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "engine/async/task.h"

namespace emberwall {

// The normal attack of a self-destructing enemy: one wall hit of its final damage rounded up, then, after
// the length of its "spawn" clip, its own death.
class EnemyExplodeAbility : public EnemyNormalAttackAbility {
 public:
  void OnActivate() override;
  ember::Task<> DelayKillAsync(float delaySeconds, std::uint32_t life);

  DESCRIBE(EnemyExplodeAbility, EnemyNormalAttackAbility)
};

// Below IndexCount percent: max(1, HealTime rounded) ticks a second apart, each RecoveryHpMax percent of
// the maximum.
class EnemyRecoveryHpAbility : public EnemyHpThresholdAbility {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  void OnRecoveryHp() {}
  bool IsRunning() const { return _running; }

 protected:
  void OnThreshold() override;
  bool IsBusy() const override { return _running; }
  ember::Task<> HealRoutine(std::uint32_t life);

  bool _running = false;

  DESCRIBE(EnemyRecoveryHpAbility, EnemyHpThresholdAbility)
};

// When its golem dies, every living enemy is healed RecoveryHpMax percent of its own maximum every
// `tickInterval` seconds for HealTime seconds; the first tick comes at once. The heals outlive the golem;
// each ends when its ally dies or its life ends.
class EnemyRecoveryHpOnDeadAbility : public EnemyOnDeadAbility {
 public:
  float tickInterval = 1;  // seconds

  // Owned by the ally; stops when the ally's life `life` ends.
  static ember::Task<> HealAllyOverTimeAsync(ember::Ref<EnemyControllerBase> ally, std::uint32_t life,
                                             double percentPerTick, int ticks, float interval, float fxSize);

 protected:
  void OnDead() override;

  DESCRIBE(EnemyRecoveryHpOnDeadAbility, EnemyOnDeadAbility, tickInterval)
};

}  // namespace emberwall
