// What the damage calculator answers for one hit. The relation is always Neutral there: the enemy's own
// damage rule applies the element multiplier afterwards.
#pragma once

#include "config/table_enums.h"
#include "foundation/big_number.h"

namespace emberwall {

struct DamageResult {
  DamageResult() = default;
  DamageResult(BigNumber final_damage, bool critical, EElementRelation relation)
      : finalDamage(final_damage), isCritical(critical), elementRelation(relation) {}

  BigNumber finalDamage;
  bool isCritical = false;
  EElementRelation elementRelation = EElementRelation::Neutral;
};

}  // namespace emberwall
