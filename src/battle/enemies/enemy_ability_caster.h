// The ability caster of an enemy: the enemy side of the shared caster. At every spawn it gives each ability
// its owner and then applies the enemy's unlock behaviours from the ability-unlock table; its normal-attack
// interval follows the enemy's attack speed; its range test is what makes an enemy stop walking.
#pragma once

#include "battle/abilities/ability_caster.h"

namespace emberwall {

class EnemyActiveAbilityBase;
class EnemyControllerBase;
struct EnemyUnlockDataConfig;

class EnemyAbilityCaster : public AbilityCaster {
 public:
  // Every spawn, after the stats and the status host: the first normal attack waits one full interval.
  virtual void Setup(EnemyControllerBase* enemy);
  // cooldown = 1 / the owner's final attack speed; the remaining normal cooldown = cooldown.
  void ResetCooldown() override;
  // The owner's final attack range reaches the wall's y.
  bool AreAbilitiesInRange() const;
  // Appends unless null or already listed; does not call Setup.
  void RegisterAbility(EnemyActiveAbilityBase* ability);
  // Every ability's Range base = the owner's current final attack range.
  void RefreshAbilityRanges();
  EnemyControllerBase* Owner() const { return owner; }

 protected:
  // The set-up with the unlock behaviours of `row` (none: the template's abilities only).
  void SetupWithUnlocks(EnemyControllerBase* enemy, const EnemyUnlockDataConfig* row);

  EnemyControllerBase* owner = nullptr;

  DESCRIBE(EnemyAbilityCaster, AbilityCaster)
};

}  // namespace emberwall
