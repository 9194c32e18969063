/*
 * Looks up the slot machine's rows by spin level, draws what a spin pays and which tier it rolls,
 * and works out the bonus to the Legend chance. A draw first finds the level's row and then picks
 * from its weighted table; the coin reward is a separate lookup by level and tier. Missing levels
 * give a null row or a plain fallback value, while only the top-level query throws. The table rule
 * keeps the three level lists in step, so that a rolled tier finds its reward.
 */
#include "config/in_game_spin_global_data_config.h"

#include <stdexcept>

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(InGameSpinConfig, InGameSpinGlobalDataConfig, "InGameSpinGlobalDataConfig", OnFirstUse, 0)

int InGameSpinGlobalDataConfig::GetMaxLevelSpin() const {
  if (spinInGameResourceProbabilities.empty()) throw std::out_of_range("the spin table has no levels");
  // The last row is taken as the top without a search, which is right only while the rows are in
  // rising order.
  return spinInGameResourceProbabilities.back().level;
}

const SpinInGameResourceProbability* InGameSpinGlobalDataConfig::GetSpinInGameResourceProbability(
    int spin_level) const {
  for (const auto& row : spinInGameResourceProbabilities) {
    if (row.level == spin_level) return &row;
  }
  return nullptr;
}

EInGameResourceType InGameSpinGlobalDataConfig::GetRandomInGameResourceType(int spin_level) const {
  const SpinInGameResourceProbability* row = GetSpinInGameResourceProbability(spin_level);
  return row ? row->probabilityValues.GetRandomItem() : EInGameResourceType::None;
}

// Nothing is drawn here despite the name: it returns the level's first row, and
// GetRandomTierByLevel makes the draw from it.
const SpinInGameResourceRarityProbability*
InGameSpinGlobalDataConfig::GetRandomSpinInGameResourceRarityProbability(int level) const {
  for (const auto& row : spinInGameResourceRarityProbabilities) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

HeroTier InGameSpinGlobalDataConfig::GetRandomTierByLevel(int level, HeroTier tier_bonus,
                                                          float total_bonus) const {
  const SpinInGameResourceRarityProbability* row = GetRandomSpinInGameResourceRarityProbability(level);
  return row ? row->rarityProbabilityValues.GetRandomItemByPercent(tier_bonus, total_bonus)
             : HeroTier::Common;
}

// The parts add up. With the default settings, chapter 2, 4 losses and 12 misses give 3 + 3 + 12 *
// 0.3 + 3 * 1 = 12.6 percent.
float InGameSpinGlobalDataConfig::GetTotalLegendChanceIncrease(int chapter, int count_lose,
                                                               int count_miss) const {
  // The chapter bonus helps early chapters: it applies up to and including the threshold and stops
  // after it.
  float bonus = chapter <= chapterThresholdForLegendBonus ? legendChanceBonusOnChapterThreshold : 0.0f;
  // The loss bonus is added once, so 4 losses and 9 losses give the same amount by default.
  if (count_lose >= lossThresholdForLegendIncrease) bonus += legendChanceIncreaseAfterThreshold;
  bonus += legendChanceIncreaseOnMiss * static_cast<float>(count_miss);
  // The division is between integers, so only full tens of misses count: 9 give no milestone, 10
  // to 19 give one, 20 give two.
  bonus += legendChanceBonusAtMilestone * static_cast<float>(count_miss / 10);
  return bonus;
}

const SpinInGameResourceRewardDataConfig* InGameSpinGlobalDataConfig::GetSpinInGameResourceRewardDataConfig(
    int level, HeroTier tier) const {
  for (const auto& row : spinInGameResourceDataConfigs) {
    if (row.level != level) continue;
    for (const auto& reward : row.spinInGameResourceRewardDataConfigs) {
      if (reward.tier == tier) return &reward;
    }
    // The first row of the level decides; a second row with the same level would not be searched.
    return nullptr;
  }
  return nullptr;
}

// The three lists have a row for every level from 1 to the last (the result kinds also keep a level-0 row for
// the first gameplay tutorial, which may not be the last row, as the last row gives the top level), each
// rarity row's weights sum to 10000, and every tier a level can roll has its coin reward.
TABLE_RULE(SpinLevelsAreCompleteAndWeighted) {
  const auto* spin = tables.Get<InGameSpinGlobalDataConfig>("InGameSpinGlobalDataConfig");
  if (!spin) return;
  const char* file = "InGameSpinGlobalDataConfig.json";
  auto check_levels = [&](const auto& rows, const char* list) {
    if (rows.empty()) report.Problem(file, list, "the spin needs its levels");
    // Counts the level-0 rows passed so far, so that they do not shift the numbering of the rest:
    // in levels 0, 1, 2 the row at i = 1 is expected to be 1 - 1 + 1 = 1.
    int skipped = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The string_view makes this compare the text of the names, not their pointers. In the other
      // two lists a level-0 row falls through and is reported.
      if (rows[i].level == 0 && std::string_view(list) == "spinInGameResourceProbabilities") {
        ++skipped;
        if (i + 1 == rows.size()) report.Problem(file, list, "the level-0 row may not be the last");
        continue;
      }
      if (rows[i].level != static_cast<int>(i) - skipped + 1) {
        report.Problem(file, std::string(list) + "[" + std::to_string(i) + "].level",
                       "expected " + std::to_string(i - skipped + 1) + ": a row for every level from 1");
      }
    }
  };
  check_levels(spin->spinInGameResourceProbabilities, "spinInGameResourceProbabilities");
  check_levels(spin->spinInGameResourceRarityProbabilities, "spinInGameResourceRarityProbabilities");
  check_levels(spin->spinInGameResourceDataConfigs, "spinInGameResourceDataConfigs");
  for (std::size_t i = 0; i < spin->spinInGameResourceRarityProbabilities.size(); ++i) {
    const auto& row = spin->spinInGameResourceRarityProbabilities[i];
    std::string place = "spinInGameResourceRarityProbabilities[" + std::to_string(i) + "]";
    if (row.rarityProbabilityValues.Total() != 10000) {
      report.Problem(file, place, "the tier weights sum to 10000, so weight / 100 is the chance in percent");
    }
    for (const auto& entry : row.rarityProbabilityValues.probabilityValues) {
      // A tier with weight 0 may stay without a reward.
      if (entry.change > 0 && !spin->GetSpinInGameResourceRewardDataConfig(row.level, entry.objectValue)) {
        report.Problem(file, "spinInGameResourceDataConfigs",
                       "level " + std::to_string(row.level) + " rolls " +
                           std::string(ember::EnumName(entry.objectValue)) + " but pays no coins for it");
      }
    }
  }
  // These weights have no fixed sum, unlike the tier weights, so a total above 0 is enough.
  for (std::size_t i = 0; i < spin->spinInGameResourceProbabilities.size(); ++i) {
    if (spin->spinInGameResourceProbabilities[i].probabilityValues.Total() <= 0) {
      report.Problem(file, "spinInGameResourceProbabilities[" + std::to_string(i) + "]",
                     "a draw needs weights above 0");
    }
  }
}

}  // namespace emberwall
