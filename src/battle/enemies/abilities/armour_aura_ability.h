// A timed area of armour around its caster: every living enemy in the area that it takes in gains
// BuffPercent (0) of armour; one that leaves the area or dies loses it, and ending the aura, by time or at
// the caster's death, takes it from all. Each kind of aura says how its armour counts, how it starts and
// which newcomers it takes in.
#pragma once

#include <memory>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/timed_area_ability.h"
#include "config/shared_enums.h"

namespace emberwall {

class ModifyStatData;

class EnemyArmourAuraAbility : public EnemyTimedAreaAbility {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  // Ends the aura: every ally loses its armour, the look hides and the remaining time is 0.
  void ClearAbility() override;
  void CheckEnemiesOutOfArea() override;
  void ImpactWithEnemy(EnemyControllerBase& enemy);
  void RemoveImpactFromEnemy(EnemyControllerBase& enemy);

  std::size_t AffectedCount() const { return _affectedEnemies.Size(); }
  bool IsAffected(const EnemyControllerBase& enemy) const { return _affectedEnemies.Contains(enemy); }

 protected:
  // How BuffPercent counts: flat points or a percent of the armour.
  virtual EValueModifyType ArmourKind() const = 0;
  // What else a living ally does as it leaves the aura.
  virtual void OnAllyLeaves(EnemyControllerBase& ally) {}

  AffectedEnemies _affectedEnemies;
  std::shared_ptr<ModifyStatData> _modifyArmor;

  DESCRIBE(EnemyArmourAuraAbility, EnemyTimedAreaAbility)
};

}  // namespace emberwall
