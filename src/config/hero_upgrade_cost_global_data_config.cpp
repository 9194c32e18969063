/*
 * Prices a hero's level and star steps, its unlock and the refund of a level reset. Calls by hero
 * id first turn the id into a tier, read the stored prices of that tier, then bind the items to
 * the hero in a separate list, so the shared table keeps its plain items. Price and maximum
 * lookups throw std::out_of_range when the tier has no usable row, while the refund and unlock
 * lookups answer empty or null. The maxima rely on the step order that the table rule at the end
 * checks.
 */
#include "config/hero_upgrade_cost_global_data_config.h"

#include <stdexcept>

#include "config/global_data_config_reader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/content_check.h"

namespace emberwall {

EMBER_TABLE(HeroUpgradeCostConfig, HeroUpgradeCostGlobalDataConfig, "HeroUpgradeCostGlobalDataConfig",
            AtStart, 21)

namespace {

const HeroUpgradeCostDataConfig* ByTier(const std::vector<HeroUpgradeCostDataConfig>& rows, HeroTier tier) {
  for (const HeroUpgradeCostDataConfig& row : rows) {
    if (row.tier == tier) return &row;
  }
  return nullptr;
}

// Matches the stored level, not the position in the list. A missing row and a missing entry throw
// alike, and the maximum itself has no entry: with steps 1 to 9 the maximum is 10, and asking for
// the price at 10 throws. Callers can ask IsHeroMaxLevel or IsHeroMaxStar first.
const GameResourceList& EntryOf(const HeroUpgradeCostDataConfig* row, int level) {
  if (row) {
    for (const HeroUpgradeCostData& entry : row->dataList) {
      if (entry.level == level) return entry.resources;
    }
  }
  throw std::out_of_range("no upgrade cost entry for level " + std::to_string(level));
}

// Reads only the last entry, so steps must be stored in rising order: star steps 0 to 4 give a
// maximum of 5.
int MaxOf(const HeroUpgradeCostDataConfig* row) {
  if (!row || row->dataList.empty()) throw std::out_of_range("a tier without upgrade costs has no maximum");
  return row->dataList.back().level + 1;
}

// The tier is looked up anew on each call. With no loader or no hero stat table, every hero counts
// as Common and gets that tier's prices and maxima.
HeroTier TierOf(const std::string& hero_id) {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = loader ? loader->HeroStatConfig() : nullptr;
  return heroes ? heroes->GetHeroTierById(hero_id) : HeroTier::Common;
}

}  // namespace

const HeroUpgradeCostDataConfig* HeroUpgradeCostGlobalDataConfig::GetHeroLevelUpgradeCostDataConfigByTier(
    HeroTier tier) const {
  return ByTier(heroLevelUpgradeCostDataConfigs, tier);
}

const HeroUpgradeCostDataConfig* HeroUpgradeCostGlobalDataConfig::GetHeroStarUpgradeCostDataConfigByTier(
    HeroTier tier) const {
  return ByTier(heroStarUpgradeCostDataConfigs, tier);
}

const GameResourceList& HeroUpgradeCostGlobalDataConfig::GetHeroUpgradeResourcesByLevel(HeroTier tier,
                                                                                        int level) const {
  return EntryOf(GetHeroLevelUpgradeCostDataConfigByTier(tier), level);
}

GameResourceList HeroUpgradeCostGlobalDataConfig::GetHeroUpgradeResourcesByLevel(const std::string& hero_id,
                                                                                 int level) const {
  return BindHeroId(GetHeroUpgradeResourcesByLevel(TierOf(hero_id), level), hero_id);
}

const GameResourceList& HeroUpgradeCostGlobalDataConfig::GetHeroUpgradeResourcesByStar(HeroTier tier,
                                                                                       int star) const {
  return EntryOf(GetHeroStarUpgradeCostDataConfigByTier(tier), star);
}

GameResourceList HeroUpgradeCostGlobalDataConfig::GetHeroUpgradeResourcesByStar(const std::string& hero_id,
                                                                                int star) const {
  return BindHeroId(GetHeroUpgradeResourcesByStar(TierOf(hero_id), star), hero_id);
}

GameResourceList HeroUpgradeCostGlobalDataConfig::GetHeroLevelRefundResources(HeroTier tier,
                                                                              int level) const {
  const HeroUpgradeCostDataConfig* row = GetHeroLevelUpgradeCostDataConfigByTier(tier);
  // Level steps start at 1, so a hero at level 1 has paid for none and gets nothing back.
  if (level <= 1 || !row || row->dataList.empty()) return {};
  GameResourceList steps;
  for (const HeroUpgradeCostData& entry : row->dataList) {
    // The entry at the current level pays for a step not yet taken: level 3 refunds entries 1 and
    // 2. Skipping instead of stopping keeps the sum independent of entry order.
    if (entry.level >= level) continue;
    steps.insert(steps.end(), entry.resources.begin(), entry.resources.end());
  }
  return MergeByStackKey(steps);
}

GameResourceList HeroUpgradeCostGlobalDataConfig::GetHeroLevelRefundResources(const std::string& hero_id,
                                                                              int level) const {
  // Items are merged while still plain and bound to the hero afterwards.
  return BindHeroId(GetHeroLevelRefundResources(TierOf(hero_id), level), hero_id);
}

int HeroUpgradeCostGlobalDataConfig::GetHeroMaxLevel(HeroTier tier) const {
  return MaxOf(GetHeroLevelUpgradeCostDataConfigByTier(tier));
}

int HeroUpgradeCostGlobalDataConfig::GetHeroMaxStar(HeroTier tier) const {
  return MaxOf(GetHeroStarUpgradeCostDataConfigByTier(tier));
}

bool HeroUpgradeCostGlobalDataConfig::IsHeroMaxLevel(const std::string& hero_id, int level) const {
  // A level above the maximum also counts as reached. A tier without level costs throws here
  // instead of answering false.
  return level >= GetHeroMaxLevel(TierOf(hero_id));
}

bool HeroUpgradeCostGlobalDataConfig::IsHeroMaxStar(const std::string& hero_id, int star) const {
  return star >= GetHeroMaxStar(TierOf(hero_id));
}

GameResourcePtr HeroUpgradeCostGlobalDataConfig::GetHeroUnlockResourceById(const std::string& hero_id) const {
  HeroTier tier = TierOf(hero_id);
  for (const HeroUnlockPieceCostDataConfig& row : heroUnlockPieceCostDataConfigs) {
    // The piece is created with the hero's id already in it, so this path does not go through
    // BindHeroId.
    if (row.tier == tier) return std::make_shared<GameResourceHeroPiece>(hero_id, row.pieceAmount);
  }
  return nullptr;
}

GameResourceList HeroUpgradeCostGlobalDataConfig::BindHeroId(const GameResourceList& resources,
                                                             const std::string& hero_id) {
  // With an empty hero id the items stay plain, as there is no hero to bind them to.
  if (resources.empty() || hero_id.empty()) return resources;
  GameResourceList bound;
  bound.reserve(resources.size());
  for (const GameResourcePtr& resource : resources)
    bound.push_back(GameResource::WithHeroId(resource, hero_id));
  return bound;
}

// Per tier, level steps run 1 to max - 1 and star steps 0 to max - 1 with no gap, every price names each kind
// once and holds only generic pieces and essence (BindHeroId makes them specific), and each tier has one
// unlock row.
TABLE_RULE(HeroCostLaddersHaveNoGap) {
  const auto* costs = tables.Get<HeroUpgradeCostGlobalDataConfig>("HeroUpgradeCostGlobalDataConfig");
  if (!costs) return;
  const char* file = "HeroUpgradeCostGlobalDataConfig.json";
  // One check serves both ladders; first is the level their first entry must have, 1 for levels
  // and 0 for stars.
  auto check_ladder = [&](const std::vector<HeroUpgradeCostDataConfig>& rows, const char* list, int first) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string place = std::string(list) + "[" + std::to_string(i) + "]";
      if (rows[i].dataList.empty()) report.Problem(file, place, "a tier needs at least one step");
      for (std::size_t j = 0; j < rows[i].dataList.size(); ++j) {
        const HeroUpgradeCostData& entry = rows[i].dataList[j];
        std::string at = place + ".dataList[" + std::to_string(j) + "]";
        // The entry at position j must hold first + j, so dataList[2] is level 3 or star 2. This
        // is what lets MaxOf trust the last entry and EntryOf find a price for every step below
        // the maximum.
        if (entry.level != first + static_cast<int>(j)) {
          report.Problem(file, at,
                         "expected level " + std::to_string(first + static_cast<int>(j)) +
                             ": steps run without a gap from " + std::to_string(first));
        }
        // The keys start afresh for each entry, so a kind may recur in other steps but not within
        // one price.
        std::vector<std::string> keys;
        for (const GameResourcePtr& item : entry.resources) {
          if (!item) {
            report.Problem(file, at, "a price holds no null item");
            continue;
          }
          // Compares the exact type, so an item of a derived type such as GameResourceHeroPiece is
          // reported as well.
          if (&item->Type() != &ember::TypeOf<GameResource>()) {
            report.Problem(file, at, "prices hold plain items; the hero's own pieces are bound at run time");
          }
          std::string key = item->StackKey();
          if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            report.Problem(file, at, "names " + key + " twice; each item is checked alone, so name it once");
          }
          keys.push_back(key);
        }
      }
      // Looks only at earlier rows, so the problem is placed on the later row of a pair, the one
      // ByTier does not reach.
      for (std::size_t k = 0; k < i; ++k) {
        if (rows[k].tier == rows[i].tier)
          report.Problem(file, place, "a second row for one tier is never read");
      }
    }
  };
  check_ladder(costs->heroLevelUpgradeCostDataConfigs, "heroLevelUpgradeCostDataConfigs", 1);
  check_ladder(costs->heroStarUpgradeCostDataConfigs, "heroStarUpgradeCostDataConfigs", 0);

  const auto* heroes = tables.Get<HeroBasicStatGlobalDataConfig>("HeroBasicStatGlobalDataConfig");
  // Without the hero table the ladders above are still checked, but not whether each hero's tier
  // has its rows.
  if (!heroes) return;
  // Going by heroes means that a tier no hero uses may lack rows, and that a missing tier is
  // reported once for each of its heroes.
  for (const HeroBasicStatDataConfig& hero : heroes->Rows()) {
    std::string tier(ember::EnumName(hero.tier));
    if (!costs->GetHeroLevelUpgradeCostDataConfigByTier(hero.tier)) {
      report.Problem(file, "heroLevelUpgradeCostDataConfigs",
                     "no level costs for tier " + tier + " of " + hero.id);
    }
    if (!costs->GetHeroStarUpgradeCostDataConfigByTier(hero.tier)) {
      report.Problem(file, "heroStarUpgradeCostDataConfigs",
                     "no star costs for tier " + tier + " of " + hero.id);
    }
    bool unlock = false;
    for (const auto& row : costs->heroUnlockPieceCostDataConfigs) unlock |= row.tier == hero.tier;
    if (!unlock) report.Problem(file, "heroUnlockPieceCostDataConfigs", "no unlock row for tier " + tier);
  }
}

}  // namespace emberwall
