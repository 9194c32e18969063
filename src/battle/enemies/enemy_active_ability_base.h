// The base of every enemy ability: its owner, the point on the wall it aims at (taken at set-up), and the
// range, chance and per-hit tests. Abilities are authored templates that live under the enemy's caster and
// are pooled with the enemy; Setup runs again at every spawn.
#pragma once

#include "battle/abilities/active_ability_base.h"
#include "engine/core/math.h"

namespace emberwall {

class EnemyControllerBase;

class EnemyActiveAbilityBase : public ActiveAbilityBase {
 public:
  // owner, caster, Range base = the enemy's final attack range, target = the enemy's wall position.
  virtual void Setup(EnemyControllerBase* enemy);
  // RecoveryHpMax base = regenPercent; HealTime base = healInterval.
  void Init(float regenPercent, float healInterval);
  // Range >= |owner y - target y|: only the lane axis counts.
  bool InRange() const;
  bool CanActivate() override { return InRange(); }
  // A roll of 0..100 at most ChanceActive (0 unset).
  bool IsChanceActive() const;
  // countPerHit < max(1, PerHit truncated), PerHit 1 unset.
  bool IsPerHit(int countPerHit) const;
  // Forgets the caster's current ability.
  void OnComplete() override;
  EnemyControllerBase* Owner() const { return owner; }
  ember::Vec2 TargetPosition() const { return targetPosition; }

 protected:
  EnemyControllerBase* owner = nullptr;
  ember::Vec2 targetPosition;

  DESCRIBE(EnemyActiveAbilityBase, ActiveAbilityBase)
};

}  // namespace emberwall
