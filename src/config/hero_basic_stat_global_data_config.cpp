/*
 * Answers questions about the hero list: rows by id or tier, sell prices, recipes and attack
 * growth. BuildIndex, run when the table has loaded, fills two maps of pointers into the row
 * vector; lookups of a row by id go through GetBasicStatById and those by tier through
 * GetAllHeroStatDataConfigWithTier. An id or tier without a row yields a null pointer, an empty
 * result or a neutral value, not an error. The table rule at the end checks the rows against each
 * other, the name texts and the hero rigs.
 */
#include "config/hero_basic_stat_global_data_config.h"

#include <algorithm>

#include "config/global_data_config_reader.h"
#include "config/hero_rig_global_data_config.h"
#include "config/table_text.h"
#include "engine/core/engine.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(HeroStatConfig, HeroBasicStatGlobalDataConfig, "HeroBasicStatGlobalDataConfig", AtStart, 17)

std::string HeroBasicStatDataConfig::GetTier() const {
  return ExtensionLocalization::GetEnumString("HeroTier", tier, "");
}

std::string HeroBasicStatDataConfig::GetElementType() const {
  return ExtensionLocalization::GetEnumString("ElementType", element, "");
}

std::string HeroBasicStatGlobalDataConfig::GetHeroNameById(const std::string& id) {
  return id.empty() ? std::string() : TableText(NAME_TABLE, id);
}

// The maps hold pointers into heroBasicStatDataConfigs, so this must run again after rows are
// added, removed or moved. Clearing first keeps a second run from listing each row twice under its
// tier.
void HeroBasicStatGlobalDataConfig::BuildIndex() {
  by_id_.clear();
  by_tier_.clear();
  for (const HeroBasicStatDataConfig& row : heroBasicStatDataConfigs) {
    // A row without an id enters neither index, yet it still counts in GetCount and appears in
    // Rows.
    if (row.id.empty()) continue;
    by_id_[row.id] = &row;
    by_tier_[row.tier].push_back(&row);
  }
}

const HeroBasicStatDataConfig* HeroBasicStatGlobalDataConfig::GetBasicStatById(const std::string& id) const {
  if (id.empty()) return nullptr;
  auto found = by_id_.find(id);
  return found == by_id_.end() ? nullptr : found->second;
}

// The fallback looks the same as a real Common hero; a caller that must tell them apart should
// test GetBasicStatById for null.
HeroTier HeroBasicStatGlobalDataConfig::GetHeroTierById(const std::string& id) const {
  const HeroBasicStatDataConfig* row = GetBasicStatById(id);
  return row ? row->tier : HeroTier::Common;
}

// An unknown id gives None, the same answer as a row whose element is None.
ElementType HeroBasicStatGlobalDataConfig::GetHeroElementType(const std::string& id) const {
  const HeroBasicStatDataConfig* row = GetBasicStatById(id);
  return row ? row->element : ElementType::None;
}

// Returns a copy of the pointer list, which the caller may reorder freely; the rows themselves
// still belong to the config.
std::vector<const HeroBasicStatDataConfig*> HeroBasicStatGlobalDataConfig::GetAllHeroStatDataConfigWithTier(
    HeroTier tier) const {
  auto found = by_tier_.find(tier);
  return found == by_tier_.end() ? std::vector<const HeroBasicStatDataConfig*>{} : found->second;
}

std::vector<std::string> HeroBasicStatGlobalDataConfig::GetHeroIdsByTier(HeroTier tier) const {
  std::vector<std::string> ids;
  for (const HeroBasicStatDataConfig* row : GetAllHeroStatDataConfigWithTier(tier)) ids.push_back(row->id);
  return ids;
}

// Ids follow the order of `tiers`, then table order within a tier. A tier listed twice contributes
// its ids twice.
std::vector<std::string> HeroBasicStatGlobalDataConfig::GetHeroIdsByTiers(
    const std::vector<HeroTier>& tiers) const {
  std::vector<std::string> ids;
  for (HeroTier tier : tiers) {
    // The strings are copies in a temporary list that lives until the loop ends, so moving them
    // out leaves the rows untouched.
    for (std::string& id : GetHeroIdsByTier(tier)) ids.push_back(std::move(id));
  }
  return ids;
}

EInGameResourceType HeroBasicStatGlobalDataConfig::GetInGameResourceTypeByTier(HeroTier tier) const {
  return GetSellResourceByTier(tier).GetResourceType();
}

BigNumber HeroBasicStatGlobalDataConfig::GetSellAmountByTier(HeroTier tier) const {
  return GetSellResourceByTier(tier).GetAmount();
}

// The first row in table order speaks for the whole tier. If heroes of one tier sell for different
// amounts, only GetSellResourceByHeroId tells them apart.
InGameResource HeroBasicStatGlobalDataConfig::GetSellResourceByTier(HeroTier tier) const {
  auto rows = GetAllHeroStatDataConfigWithTier(tier);
  return rows.empty() ? InGameResource(EInGameResourceType::None, BigNumber(0)) : rows.front()->sellResource;
}

InGameResource HeroBasicStatGlobalDataConfig::GetSellResourceByHeroId(const std::string& id) const {
  const HeroBasicStatDataConfig* row = GetBasicStatById(id);
  return row ? row->sellResource : InGameResource(EInGameResourceType::None, BigNumber(0));
}

std::string HeroBasicStatGlobalDataConfig::GetRandomHeroIdByTier(HeroTier tier) const {
  auto rows = GetAllHeroStatDataConfigWithTier(tier);
  // Must come before the draw: with no rows there is no valid index to pick.
  if (rows.empty()) return {};
  return rows[ember::Engine::Current().Rng().Below(rows.size())]->id;
}

std::vector<const HeroBasicStatDataConfig*> HeroBasicStatGlobalDataConfig::GetHeroNotOwnedDataConfigs(
    const std::vector<std::string>& ids_owned) const {
  std::vector<const HeroBasicStatDataConfig*> rows;
  for (const HeroBasicStatDataConfig* row : GetAllHeroStatDataConfigWithTier(HeroTier::Mythic)) {
    // Each Mythic row is searched for in the owned list, so the cost grows with both lengths.
    // Owned ids of other tiers have no effect.
    if (std::find(ids_owned.begin(), ids_owned.end(), row->id) == ids_owned.end()) rows.push_back(row);
  }
  return rows;
}

// Null means the hero is unknown; a known hero without a recipe gives a pointer to an empty list.
const std::vector<std::string>* HeroBasicStatGlobalDataConfig::GetHeroRecipeIds(const std::string& id) const {
  const HeroRecipeRequirement* recipe = GetHeroRecipeRequirement(id);
  return recipe ? &recipe->requiredIds : nullptr;
}

const HeroRecipeRequirement* HeroBasicStatGlobalDataConfig::GetHeroRecipeRequirement(
    const std::string& id) const {
  const HeroBasicStatDataConfig* row = GetBasicStatById(id);
  return row ? &row->recipeRequirement : nullptr;
}

// Growth is linear and starts after level 1. With atk 200 and atkScale 10, level 3 gives 1 + 10 x
// 2 / 100 = 1.2 and so about 240. The level is not clamped: level 0 would give a factor of 0.9.
BigNumber HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(const HeroBasicStatDataConfig* row,
                                                               int level) {
  if (!row) return BigNumber(0);
  float factor = 1.0f + row->atkScale * static_cast<float>(level - 1) / 100.0f;
  return row->atk * BigNumber(factor);
}

// Here `level` counts the steps gained, so the same hero at 3 gets a factor of 1.3 and about 260.
// Passing 2 matches GetAtkLevelUpByConfig at level 3, so the two are not interchangeable for one
// level number.
BigNumber HeroBasicStatGlobalDataConfig::GetAtkLevelUpById(const std::string& id, int level) const {
  const HeroBasicStatDataConfig* row = GetBasicStatById(id);
  if (!row) return BigNumber(0);
  float factor = 1.0f + row->atkScale * static_cast<float>(level) / 100.0f;
  return row->atk * BigNumber(factor);
}

// With atk 200 and atkScale 10 each level adds 20. The gain is the same at each level, so
// current_level does not enter the result.
BigNumber HeroBasicStatGlobalDataConfig::GetNextAtkLevelUpBonusByConfig(const HeroBasicStatDataConfig* row,
                                                                        int current_level) {
  if (!row) return BigNumber(0);
  return row->atk * BigNumber(row->atkScale) / BigNumber(100);
}

}  // namespace emberwall

namespace emberwall {

// Ids are unique and set, recipes name heroes that exist, critical hits deal at least a plain hit's damage,
// and every hero has a rig.
TABLE_RULE(HeroesAreUniqueWithRealRecipes) {
  const auto* heroes = tables.Get<HeroBasicStatGlobalDataConfig>("HeroBasicStatGlobalDataConfig");
  if (!heroes) return;
  const char* file = "HeroBasicStatGlobalDataConfig.json";
  const auto& rows = heroes->Rows();
  const auto* rigs = tables.Get<HeroRigGlobalDataConfig>("HeroRigGlobalDataConfig");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string place = "heroBasicStatDataConfigs[" + std::to_string(i) + "]";
    if (rows[i].id.empty()) report.Problem(file, place + ".id", "a hero has an id");
    // Compares with earlier rows only, so a pair is reported once, at its later row. A third row
    // with the same id is reported twice, once for each earlier one.
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].id == rows[i].id)
        report.Problem(file, place + ".id", "a second row of " + rows[i].id + " hides the first");
    }
    for (const std::string& id : rows[i].recipeRequirement.requiredIds) {
      // Looks in the id index, so the index must be built before this rule runs. An empty required
      // id is reported too, as the lookup gives null for it.
      if (!heroes->GetBasicStatById(id)) report.Problem(file, place + ".recipeRequirement", "no hero " + id);
    }
    tables.RequireText(report, file, place + ".id", HeroBasicStatGlobalDataConfig::NAME_TABLE, rows[i].id);
    // AttackSpeed divides by cd and answers 0 when it is not positive, so such a hero would show
    // no attack speed.
    if (rows[i].cd <= 0) report.Problem(file, place + ".cd", "expected the seconds between attacks, above 0");
    if (rows[i].criticalDamageMultiplier < 100) {
      report.Problem(file, place + ".criticalDamageMultiplier",
                     "expected a percent of at least 100 (150 is a hit worth 1.5 times)");
    }
    // Reported against the rig table, where the entry has to be added. Without a loaded rig table
    // the check is skipped.
    if (rigs && !rigs->GetHeroRigDataConfig(rows[i].id)) {
      report.Problem("HeroRigGlobalDataConfig.json", "dataConfigs", "no rig for hero " + rows[i].id);
    }
  }
}

}  // namespace emberwall
