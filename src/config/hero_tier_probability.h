// Weights by hero tier, as the artifact chest draws its tier: a draw takes r uniform in [0, total) and
// answers the first entry whose running sum passes r. The stored `percentage` is for display and never read;
// a tier's chance is its weight over the total.
#pragma once

#include <vector>

#include "config/shared_enums.h"
#include "engine/core/type_info.h"

namespace ember {
class Random;
}

namespace emberwall {

struct HeroTierWeight {
  HeroTier objectValue = HeroTier::Common;
  int change = 0;  // the weight
  float percentage = 0;

  DESCRIBE(HeroTierWeight, void, objectValue, change, percentage)
};

struct HeroTierProbability {
  std::vector<HeroTierWeight> probabilityValues;

  long long Total() const;
  // The weight of the first entry of the tier; 0 when none.
  int WeightOf(HeroTier tier) const;
  // Common when the table is empty or all its weights are 0.
  HeroTier GetRandomItem(ember::Random& random) const;

  DESCRIBE(HeroTierProbability, void, probabilityValues)
};

}  // namespace emberwall
