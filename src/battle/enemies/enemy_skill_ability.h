// A cooldown skill of an enemy: it fires at any distance from the wall whenever the enemy may attack and
// its timer has run out; the first cast comes one full Cooldown after the spawn. Unless a subclass replaces
// OnActivate, the skill is a shot at the wall.
#pragma once

#include "battle/enemies/enemy_projectile_ability_base.h"

namespace emberwall {

class EnemySkillAbility : public EnemyProjectileAbilityBase {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  void ResetCooldownTimer();
  bool CanActivate() override { return cooldownTimer <= 0; }
  void OnStartAbility() override;
  void OnUpdate() override;
  void OnComplete() override;
  float CooldownTimer() const { return cooldownTimer; }

 protected:
  float cooldownTimer = 0;  // seconds left

  DESCRIBE(EnemySkillAbility, EnemyProjectileAbilityBase)
};

}  // namespace emberwall
