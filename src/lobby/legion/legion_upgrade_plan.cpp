#include "lobby/legion/legion_upgrade_plan.h"

#include <algorithm>

#include "config/hero_upgrade_cost_global_data_config.h"

namespace emberwall {

namespace {

LegionSaveDataList NonMythic(const LegionSaveDataList& records) {
  LegionSaveDataList chosen;
  for (const LegionSaveDataPtr& record : records) {
    if (record && record->tier != HeroTier::Mythic) chosen.push_back(record);
  }
  return chosen;
}

bool BelowMaximum(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  const HeroUpgradeCostDataConfig* row = costs.GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  return row && !row->dataList.empty() && record.level < costs.GetHeroMaxLevel(record.tier);
}

GameResourceList NextLevelCost(const LegionSaveData& record, const HeroUpgradeCostGlobalDataConfig& costs) {
  const HeroUpgradeCostDataConfig* row = costs.GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  if (!row) return {};
  for (const HeroUpgradeCostData& entry : row->dataList) {
    if (entry.level == record.level)
      return HeroUpgradeCostGlobalDataConfig::BindHeroId(entry.resources, record.id);
  }
  return {};
}

}  // namespace

LegionUpgradePlan PlanUpgradeAllLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs) {
  LegionUpgradePlan plan;
  LegionSaveDataList others = NonMythic(records);
  LegionSaveDataList upgradeable;
  for (const LegionSaveDataPtr& record : others) {
    if (BelowMaximum(*record, costs)) upgradeable.push_back(record);
  }
  if (upgradeable.empty()) return plan;

  int lowest = (*std::min_element(upgradeable.begin(), upgradeable.end(), [](const auto& a, const auto& b) {
                 return a->level < b->level;
               }))->level;
  bool differ = std::any_of(others.begin(), others.end(), [&](const LegionSaveDataPtr& record) {
    return record->level != others.front()->level;
  });
  plan.mixedLevels = others.size() >= 2 && differ;
  for (const LegionSaveDataPtr& record : upgradeable) {
    if (!plan.mixedLevels || record->level == lowest) plan.heroes.push_back(record);
  }

  GameResourceList steps;
  for (const LegionSaveDataPtr& record : plan.heroes) {
    GameResourceList cost = NextLevelCost(*record, costs);
    steps.insert(steps.end(), cost.begin(), cost.end());
  }
  plan.cost = MergeByStackKey(steps);
  return plan;
}

}  // namespace emberwall
