// The state of the run's slot machine: its level, the free spins left, the normal spins made, the coins paid
// for spins and the tier rolled last. It makes a spin's two draws (what the spin pays, and the tier) and pays
// a coin result. The gameplay screen drives each spin; the price belongs to the level.
#pragma once

#include <string>

#include "engine/core/property.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-spin): the draws, the coin reward, the summons and the counters; until then every spin pays
// nothing of Common tier.
class InGameSpinManager final : public Singleton<InGameSpinManager> {
 public:
  EInGameResourceType GetRandomInGameResourceType() const { return EInGameResourceType::None; }
  // Draws the spin's tier into ResourceTier.
  void DiscoverRandomResourceTier() {}
  // The tier's chance in percent at the current level (weights are hundredths of a percent).
  float GetTierProbability(HeroTier) const { return 0; }
  void AddInGameResourceCoin(HeroTier) {}
  void SummonDoubleRandomHero() {}
  void SummonHeroWithId(const std::string&) {}
  void SetSpinCount() {}
  void ConsumeFreeSpin() {}
  void SpendCoin(const BigNumber&) {}

  HeroTier ResourceTier() const { return HeroTier::Common; }
  bool FirstHeroSummoned() const { return false; }
  int GetFreeSpinCount() const { return freeSpinCount.Value(); }

  ember::Property<int> spinLevel{1};
  ember::Property<int> freeSpinCount{0};

  DESCRIBE(InGameSpinManager, ember::Component)
};

}  // namespace emberwall
