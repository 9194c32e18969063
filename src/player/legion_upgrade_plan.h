// What the Legion tab's upgrade-all button does next. While the non-mythic heroes stand at different levels a
// press raises only those of the lowest level, by one each; once they share a level it raises every one below
// its tier's maximum. Locked heroes that hold pieces count like owned ones. Heroes that hold too few of their
// own pieces for their next level are left out, unless all are. The price is every chosen hero's next level
// summed, one item per kind of cost in the order each kind first appears.
#pragma once

#include "config/game_resource.h"
#include "player/user_legion_data.h"

namespace emberwall {

class HeroUpgradeCostGlobalDataConfig;

struct LegionUpgradePlan {
  LegionSaveDataList heroes;  // in legion-list order
  GameResourceList cost;      // empty when nothing can be raised
  bool mixedLevels = false;   // the press evens out the lowest level
};

// The non-mythic records below their tier's maximum level, locked ones included, in legion-list order.
LegionSaveDataList GetUpgradeableLegions(const LegionSaveDataList& records,
                                         const HeroUpgradeCostGlobalDataConfig& costs);
// Those of them at the lowest level among them; empty when none is upgradeable.
LegionSaveDataList GetLowestLevelUpgradeableNonMythicLegions(const LegionSaveDataList& records,
                                                             const HeroUpgradeCostGlobalDataConfig& costs);
// Two non-mythic records or more, one of them (maxed ones too) at another level than the first, and
// something to raise.
bool HasDifferentNonMythicLegionLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs);

// From every record of the legion, in its own order; mythic heroes, and heroes short of their own pieces
// while others are not, are left out.
LegionUpgradePlan PlanUpgradeAllLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs);

}  // namespace emberwall
