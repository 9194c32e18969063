/*
 * Sums tier weights and draws a tier in proportion to them, reading the entries in stored order.
 */
#include "config/hero_tier_probability.h"

#include "engine/core/random.h"

namespace emberwall {

long long HeroTierProbability::Total() const {
  long long total = 0;
  for (const HeroTierWeight& entry : probabilityValues) total += entry.change;
  return total;
}

int HeroTierProbability::WeightOf(HeroTier tier) const {
  for (const HeroTierWeight& entry : probabilityValues) {
    if (entry.objectValue == tier) return entry.change;
  }
  return 0;
}

HeroTier HeroTierProbability::GetRandomItem(ember::Random& random) const {
  long long total = Total();
  if (total <= 0) return HeroTier::Common;
  // With weights 10, 30 and 60, r runs from 0 to 99: 9 picks the first entry, 10 the second and 40
  // the third. An entry of weight 0 adds no range and is not picked.
  long long r = static_cast<long long>(random.Below(static_cast<std::uint64_t>(total)));
  long long sum = 0;
  for (const HeroTierWeight& entry : probabilityValues) {
    sum += entry.change;
    if (r < sum) return entry.objectValue;
  }
  return HeroTier::Common;
}

}  // namespace emberwall
