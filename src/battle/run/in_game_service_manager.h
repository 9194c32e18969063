// The run's services that other run parts ask for values: the element multiplier of a hit and the keyed stat
// rules of the mode being played. Without an installed rule every keyed value passes through unchanged.
#pragma once

#include <memory>
#include <utility>

#include "battle/run/in_game_stat_applier.h"
#include "config/table_enums.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class ElementDamageService;
struct EnemyBasicStatDataConfig;

class InGameServiceManager final : public Singleton<InGameServiceManager> {
 public:
  InGameServiceManager();
  ~InGameServiceManager() override;

  // Builds the element service on the game-play table's multiplier rows; without the table every hit is
  // neutral.
  void Init() override;

  // (multiplier, relation) of an attack element against an enemy's stat row; (1, Neutral) before Init.
  std::pair<float, EElementRelation> GetElementDamageMultiplier(
      const EnemyBasicStatDataConfig& enemyDataConfig, ElementType attackerElement) const;

  // Installs the mode's rule; null installs the pass-through. The applier must outlive the run or be
  // replaced before it goes.
  void SetStatApplier(IInGameStatApplier* applier);
  int ApplyIntStat(EStatKey key, int baseValue) const { return _statApplier->ApplyIntStat(key, baseValue); }
  float ApplyFloatStat(EStatKey key, float baseValue) const {
    return _statApplier->ApplyFloatStat(key, baseValue);
  }

  std::unique_ptr<ElementDamageService> elementDamageService;

 private:
  void OnDestroy() override;

  IInGameStatApplier* _statApplier;

 public:
  DESCRIBE(InGameServiceManager, ember::Component)
};

}  // namespace emberwall
