// The run's slot machine: per spin level, the weights of what a spin pays (hero, coins, cards, nothing), the
// weights of a rolled hero's tier (10000 a level: a tier's chance in percent is its weight / 100), the coins
// paid per rolled tier, and the Legend pity that grows with misses and losses.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/weighted_table.h"

namespace emberwall {

struct SpinInGameResourceProbability {
  int level = 0;
  WeightedTable<EInGameResourceType> probabilityValues;
  DESCRIBE(SpinInGameResourceProbability, void, level, probabilityValues)
};

struct SpinInGameResourceRarityProbability {
  int level = 0;
  WeightedTable<HeroTier> rarityProbabilityValues;
  DESCRIBE(SpinInGameResourceRarityProbability, void, level, rarityProbabilityValues)
};

struct SpinInGameResourceRewardDataConfig {
  HeroTier tier = HeroTier::Common;
  InGameResource reward;  // coins paid when the tier is rolled
  DESCRIBE(SpinInGameResourceRewardDataConfig, void, tier, reward)
};

struct SpinInGameResourceDataConfig {
  int level = 0;
  std::vector<SpinInGameResourceRewardDataConfig> spinInGameResourceRewardDataConfigs;
  DESCRIBE(SpinInGameResourceDataConfig, void, level, spinInGameResourceRewardDataConfigs)
};

class InGameSpinGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "InGameSpinGlobalDataConfig"; }

  // The last row's level; the list must not be empty.
  int GetMaxLevelSpin() const;
  const SpinInGameResourceProbability* GetSpinInGameResourceProbability(int spin_level) const;
  // None when the level has no row.
  EInGameResourceType GetRandomInGameResourceType(int spin_level) const;
  const SpinInGameResourceRarityProbability* GetRandomSpinInGameResourceRarityProbability(int level) const;
  // A tier drawn with `tier_bonus` raised by `total_bonus` percent; Common when the level has no row.
  HeroTier GetRandomTierByLevel(int level, HeroTier tier_bonus, float total_bonus) const;
  // Percent added to the Legend chance, in single precision.
  float GetTotalLegendChanceIncrease(int chapter, int count_lose, int count_miss) const;
  const SpinInGameResourceRewardDataConfig* GetSpinInGameResourceRewardDataConfig(int level,
                                                                                  HeroTier tier) const;

  std::vector<SpinInGameResourceProbability> spinInGameResourceProbabilities;
  std::vector<SpinInGameResourceRarityProbability> spinInGameResourceRarityProbabilities;
  std::vector<SpinInGameResourceDataConfig> spinInGameResourceDataConfigs;
  int chanceMultiplier = 0;
  float legendChanceIncreaseOnMiss = 0.3f;
  float legendChanceBonusAtMilestone = 3;
  int lossThresholdForLegendIncrease = 4;
  float legendChanceIncreaseAfterThreshold = 3;
  int chapterThresholdForLegendBonus = 2;
  float legendChanceBonusOnChapterThreshold = 3;
  float favoriteBonusWeight = 100;
  int favoriteBonusWeightUseCount = 4;  // negative counts as 0

  DESCRIBE(InGameSpinGlobalDataConfig, void, spinInGameResourceProbabilities,
           spinInGameResourceRarityProbabilities, spinInGameResourceDataConfigs, chanceMultiplier,
           legendChanceIncreaseOnMiss, legendChanceBonusAtMilestone, lossThresholdForLegendIncrease,
           legendChanceIncreaseAfterThreshold, chapterThresholdForLegendBonus,
           legendChanceBonusOnChapterThreshold, favoriteBonusWeight, favoriteBonusWeightUseCount)
};

}  // namespace emberwall
