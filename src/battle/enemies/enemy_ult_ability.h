// The ultimate of an enemy: ready when its rage is full (always, for an enemy without a rage maximum),
// and the rage is spent when it completes.
#pragma once

#include "battle/enemies/enemy_projectile_ability_base.h"

namespace emberwall {

class EnemyUltAbility : public EnemyProjectileAbilityBase {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override;
  void OnStartAbility() override;
  void OnComplete() override;

  DESCRIBE(EnemyUltAbility, EnemyProjectileAbilityBase)
};

}  // namespace emberwall
