/*
 * Works out which heroes the next upgrade-all press raises and what it costs, without changing any
 * record. The records are filtered in stages: mythic heroes out, then those at their maximum,
 * then, if levels differ, those above the lowest level. The plan shares the caller's record
 * pointers, and its cost is summed from each chosen hero's level at the time of the call, so it
 * has to be made anew after a press.
 */
#include "lobby/legion/legion_upgrade_plan.h"

#include <algorithm>

#include "config/hero_upgrade_cost_global_data_config.h"

namespace emberwall {

namespace {

// Drops null records as well, which is why the functions below dereference without a check.
LegionSaveDataList NonMythic(const LegionSaveDataList& records) {
  LegionSaveDataList chosen;
  for (const LegionSaveDataPtr& record : records) {
    if (record && record->tier != HeroTier::Mythic) chosen.push_back(record);
  }
  return chosen;
}

// A tier without cost rows counts as not upgradeable, whatever its maximum level.
bool BelowMaximum(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  const HeroUpgradeCostDataConfig* row = costs.GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  return row && !row->dataList.empty() && record.level < costs.GetHeroMaxLevel(record.tier);
}

GameResourceList NextLevelCost(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  const HeroUpgradeCostDataConfig* row = costs.GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  if (!row) return {};
  for (const HeroUpgradeCostData& entry : row->dataList) {
    // An entry is keyed by the level being left: a hero at level 3 pays entry 3 to reach 4. The
    // row belongs to a tier, so the hero's own id is bound to its resources here.
    if (entry.level == record.level)
      return HeroUpgradeCostGlobalDataConfig::BindHeroId(entry.resources, record.id);
  }
  return {};
}

}  // namespace

LegionSaveDataList GetUpgradeableLegions(const LegionSaveDataList& records,
                                         const HeroUpgradeCostGlobalDataConfig& costs) {
  LegionSaveDataList upgradeable;
  for (const LegionSaveDataPtr& record : NonMythic(records)) {
    if (BelowMaximum(*record, costs)) upgradeable.push_back(record);
  }
  return upgradeable;
}

LegionSaveDataList GetLowestLevelUpgradeableNonMythicLegions(const LegionSaveDataList& records,
                                                             const HeroUpgradeCostGlobalDataConfig& costs) {
  LegionSaveDataList upgradeable = GetUpgradeableLegions(records, costs);
  if (upgradeable.empty()) return upgradeable;
  // min_element needs a non-empty list to dereference, hence the early return above.
  int lowest = (*std::min_element(upgradeable.begin(), upgradeable.end(), [](const auto& a, const auto& b) {
                 return a->level < b->level;
               }))->level;
  LegionSaveDataList group;
  for (const LegionSaveDataPtr& record : upgradeable) {
    if (record->level == lowest) group.push_back(record);
  }
  return group;
}

bool HasDifferentNonMythicLegionLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs) {
  LegionSaveDataList others = NonMythic(records);
  if (others.size() < 2) return false;
  // Maxed heroes are compared too: levels 10 (maxed) and 4 count as mixed, and the press raises
  // the 4.
  bool differ = std::any_of(others.begin(), others.end(), [&](const LegionSaveDataPtr& record) {
    return record->level != others.front()->level;
  });
  // Heroes that are all maxed at different levels, say 10 and 20, leave nothing to even out, so
  // the answer is false.
  return differ && !GetLowestLevelUpgradeableNonMythicLegions(records, costs).empty();
}

LegionUpgradePlan PlanUpgradeAllLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs) {
  LegionUpgradePlan plan;
  plan.mixedLevels = HasDifferentNonMythicLegionLevels(records, costs);
  plan.heroes = plan.mixedLevels ? GetLowestLevelUpgradeableNonMythicLegions(records, costs)
                                 : GetUpgradeableLegions(records, costs);
  if (plan.heroes.empty()) return plan;

  GameResourceList steps;
  for (const LegionSaveDataPtr& record : plan.heroes) {
    GameResourceList cost = NextLevelCost(*record, costs);
    steps.insert(steps.end(), cost.begin(), cost.end());
  }
  plan.cost = MergeByStackKey(steps);
  return plan;
}

}  // namespace emberwall
