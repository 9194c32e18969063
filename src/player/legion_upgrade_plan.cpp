/*
 * Picks the heroes that one upgrade-all press raises and adds up its price. PlanUpgradeAllLevels
 * sets aside heroes short of their own pieces, has the list functions return either the
 * lowest-level group or everyone below maximum, then merges their next-level costs. The lists
 * carry the same record pointers they were given, in the given order, and no record is changed
 * here.
 */
#include "player/legion_upgrade_plan.h"

#include <algorithm>

#include "config/hero_upgrade_cost_global_data_config.h"

namespace emberwall {

namespace {

// Null records are dropped here too, which is why the functions that work on its result
// dereference without a check.
LegionSaveDataList NonMythic(const LegionSaveDataList& records) {
  LegionSaveDataList chosen;
  for (const LegionSaveDataPtr& record : records) {
    if (record && record->tier != HeroTier::Mythic) chosen.push_back(record);
  }
  return chosen;
}

// A tier with no cost row, or an empty one, counts as already at its maximum, so its heroes are
// never chosen.
bool BelowMaximum(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  const HeroUpgradeCostDataConfig* row = costs.GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  return row && !row->dataList.empty() && record.level < costs.GetHeroMaxLevel(record.tier);
}

GameResourceList NextLevelCost(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  const HeroUpgradeCostDataConfig* row = costs.GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  if (!row) return {};
  for (const HeroUpgradeCostData& entry : row->dataList) {
    // An entry is filed under the level being left: a hero at level 4 pays the entry whose level
    // is 4 to reach 5.
    if (entry.level == record.level)
      return HeroUpgradeCostGlobalDataConfig::BindHeroId(entry.resources, record.id);
  }
  return {};
}

// A hero's pieces are its own: no other holding can pay them, so a hero short of them cannot be raised by
// any press, whatever the gold.
bool HoldsPiecesForNextLevel(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  for (const GameResourcePtr& item : NextLevelCost(record, costs)) {
    // Holding exactly the amount is enough: 20 pieces pass a cost of 20, 19 do not. A hero without
    // any cost entry passes as well.
    if (item && item->GetResourceType() == EResourceType::HeroPiece &&
        item->GetAmount() > BigNumber(record.pieces))
      return false;
  }
  return true;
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
  // min_element returns the end iterator for an empty list, so dereferencing it below needs at
  // least one record.
  if (upgradeable.empty()) return upgradeable;
  // The minimum is taken among upgradeable heroes only. With one hero maxed at 10 and others at 12
  // and 15, the group is the hero at 12.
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
  bool differ = std::any_of(others.begin(), others.end(), [&](const LegionSaveDataPtr& record) {
    return record->level != others.front()->level;
  });
  return differ && !GetLowestLevelUpgradeableNonMythicLegions(records, costs).empty();
}

LegionUpgradePlan PlanUpgradeAllLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs) {
  // Heroes short of their own pieces sit out, so one of them at the lowest level does not block the press
  // for all; when every hero is short, the plan takes them all and its price shows what is missing.
  LegionSaveDataList ready;
  for (const LegionSaveDataPtr& record : records) {
    if (record && HoldsPiecesForNextLevel(*record, costs)) ready.push_back(record);
  }
  // The test is on upgradeable heroes, not on ready being empty, because ready may still hold
  // mythic or maxed records that give the press nothing to raise.
  const LegionSaveDataList& pool = GetUpgradeableLegions(ready, costs).empty() ? records : ready;
  LegionUpgradePlan plan;
  // Levels are compared within the pool. If a hero at 2 lacks pieces while two others stand at 5,
  // the levels count as equal and both others rise.
  plan.mixedLevels = HasDifferentNonMythicLegionLevels(pool, costs);
  plan.heroes = plan.mixedLevels ? GetLowestLevelUpgradeableNonMythicLegions(pool, costs)
                                 : GetUpgradeableLegions(pool, costs);
  if (plan.heroes.empty()) return plan;

  // Costs are gathered flat and merged once at the end, so two heroes asking 100 and 150 gold show
  // as a single item of 250.
  GameResourceList steps;
  for (const LegionSaveDataPtr& record : plan.heroes) {
    GameResourceList cost = NextLevelCost(*record, costs);
    steps.insert(steps.end(), cost.begin(), cost.end());
  }
  plan.cost = MergeByStackKey(steps);
  return plan;
}

}  // namespace emberwall
