// The element multiplier of a hit on an enemy: its weakness, its resistance or neither, by the enemy's type
// row of the game-play table. Weakness wins when an element is listed in both masks; an enemy type without a
// row gets multipliers of 1; an attack of no element is neutral and 1 whatever the table holds.
#pragma once

#include <utility>

#include "config/table_enums.h"
#include "foundation/game_enums.h"

namespace emberwall {

struct ElementMultiplierDataConfig;
struct EnemyBasicStatDataConfig;

class ElementDamageService {
 public:
  // Keeps a reference: the table outlives the run.
  explicit ElementDamageService(const ElementMultiplierDataConfig& config) : _config(&config) {}

  std::pair<float, EElementRelation> GetMultiplier(const EnemyBasicStatDataConfig& target,
                                                   ElementType attack_element) const;

 private:
  const ElementMultiplierDataConfig* _config;
};

}  // namespace emberwall
