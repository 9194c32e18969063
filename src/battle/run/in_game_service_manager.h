// The run's services that other run parts ask for values, such as the element multiplier of a hit.
#pragma once

#include <utility>

#include "config/table_enums.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

struct EnemyBasicStatDataConfig;

class InGameServiceManager : public Singleton<InGameServiceManager> {
 public:
  // (multiplier, relation) of an attack element against an enemy's stat row.
  // TODO(run-services): the game-play table's multiplier rows; until then every hit is neutral.
  std::pair<float, EElementRelation> GetElementDamageMultiplier(
      const EnemyBasicStatDataConfig& enemyDataConfig, ElementType attackerElement) const {
    return {1.0f, EElementRelation::Neutral};
  }

  DESCRIBE(InGameServiceManager, ember::Component)
};

}  // namespace emberwall
