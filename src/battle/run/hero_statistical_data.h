// The damage the heroes of one hero id have dealt in a run: one entry per id, shared by every copy.
#pragma once

#include <string>
#include <utility>

#include "foundation/big_number.h"

namespace emberwall {

class HeroStatisticalData {
 public:
  HeroStatisticalData(std::string id, BigNumber totalDamage) : id(std::move(id)), totalDamage(totalDamage) {}

  void AddDamage(const BigNumber& damage) { totalDamage = totalDamage + damage; }

  std::string id;
  BigNumber totalDamage;
};

}  // namespace emberwall
