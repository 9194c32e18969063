// The two armour rules of a hit on an enemy. Ordinary enemies take damage x 100 / (100 + armour) x the
// element multiplier; bosses and golems take the same for armour of 0 or more, but negative armour only
// raises their damage towards x 2 (2 - 100 / (100 - armour)). Armour never falls below -80, so the first rule
// multiplies by at most 5 and the second by at most 1.444; at 0 both give 1, at 100 both give 0.5.
#pragma once

#include <algorithm>

#include "foundation/big_number.h"

namespace emberwall {

class ArmorFormula {
 public:
  static constexpr float kArmorFloor = -80;

  static float ClampArmor(float armor) { return std::max(armor, kArmorFloor); }
  // Factor of ordinary enemies.
  static float ElementArmorFactor(float final_armor) { return 100.0f / (final_armor + 100.0f); }
  // Factor of bosses and golems.
  static float MajorArmorFactor(float final_armor) {
    return final_armor >= 0 ? 100.0f / (final_armor + 100.0f) : 2.0f - 100.0f / (100.0f - final_armor);
  }
  // What an ordinary enemy loses: the armour factor and the element multiplier as large numbers, in order.
  static BigNumber RealDamage(const BigNumber& damage, float final_armor, float element_multiplier) {
    return damage * BigNumber(ElementArmorFactor(final_armor)) * BigNumber(element_multiplier);
  }
  static BigNumber RealDamageMajor(const BigNumber& damage, float final_armor) {
    return damage * BigNumber(MajorArmorFactor(final_armor));
  }
};

}  // namespace emberwall
