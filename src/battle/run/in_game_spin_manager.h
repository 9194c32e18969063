// The state of the run's slot machine: its level, the free spins left, the kind of the next spin, the normal
// spins made, the coins paid for spins, the tier rolled last and the Legend pity. It makes a spin's two draws
// (what the spin pays, and the tier), pays a coin result, asks the roster for the Spinner talent's double
// summon and for scripted summons, and turns coin spending into the Fang artifact's hero buff and spins into
// the Skull artifact's coins. The gameplay screen drives each spin; the price belongs to the level.
#pragma once

#include "engine/core/property.h"
#include "foundation/big_number.h"
#include "foundation/enum_table.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

EMBER_ENUM(EInGameSpinType, None = 0, Free = 1, Normal = 2)

class InGameSpinManager final : public Singleton<InGameSpinManager> {
 public:
  // Level 1 (or the Spinner talent's), the talent's and the mode's free spins, the pity from the save.
  void Init() override;
  // The Fang and Skull artifacts of the run; called by the run's artifacts after Init.
  void SetupArtifactSpinData();

  // What a normal spin pays; from the level-0 row in the first gameplay tutorial.
  EInGameResourceType GetRandomInGameResourceType() const;
  // Draws the spin's tier, with the Legend pity, into ResourceTier.
  void DiscoverRandomResourceTier();
  // The tier's chance in percent at the current level, without the pity (weights are hundredths of a
  // percent); 0 when the level or the tier has no row.
  float GetTierProbability(HeroTier tier) const;
  void AddInGameResourceCoin(HeroTier tier);
  void SummonDoubleRandomHero();
  void SummonHeroWithId(const std::string& heroId);
  // Counts one normal spin; every Skull interval of counted spins pays the Skull's coins.
  void SetSpinCount();
  void ConsumeFreeSpin();
  void SpendCoin(const BigNumber& amount);
  // Raises the level by the value truncated, with no upper clamp (the spin card is not offered at the top).
  void UpgradeSpin(float configValue);
  void UpgradeToMaxSpinLevel();
  bool IsMaxLevelSpin() const;
  bool IsSpinLevelReached(int level) const { return spinLevel.Value() == level; }

  HeroTier ResourceTier() const { return resourceTier; }
  bool FirstHeroSummoned() const { return _firstHeroSummoned; }
  void SetFirstHeroSummoned(bool summoned) { _firstHeroSummoned = summoned; }
  int GetFreeSpinCount() const { return freeSpinCount.Value(); }
  bool IsSpinType(EInGameSpinType type) const { return spinType == type; }
  int CountMiss() const { return _countMiss; }

  ember::Property<int> spinLevel{1};
  ember::Property<int> freeSpinCount{0};
  EInGameSpinType spinType = EInGameSpinType::Normal;
  int spinCount = 0;
  BigNumber coinSpent;

 private:
  int MaxLevel() const;

  HeroTier resourceTier = HeroTier::Common;
  int _chapter = 0;
  int _loseStreak = 0;
  int _countMiss = 0;
  int _coinSpentThreshHold = 0;
  float _fangArtifactValue = 0;
  int _currentBuffValue = 0;
  int _spinThreshHold = 0;
  int _artifactReward = 0;
  bool _firstHeroSummoned = false;

 public:
  DESCRIBE(InGameSpinManager, ember::Component)
};

}  // namespace emberwall
