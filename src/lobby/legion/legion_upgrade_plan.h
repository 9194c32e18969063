// What the Legion tab's upgrade-all button does next. While the non-mythic heroes stand at different levels a
// press raises only those of the lowest level, by one each; once they share a level it raises every one below
// its tier's maximum. Locked heroes that hold pieces count like owned ones. The price is every chosen hero's
// next level summed, one item per kind of cost in the order each kind first appears.
#pragma once

#include "player/game_resource.h"
#include "player/user_legion_data.h"

namespace emberwall {

class HeroUpgradeCostGlobalDataConfig;

struct LegionUpgradePlan {
  LegionSaveDataList heroes;  // in legion-list order
  GameResourceList cost;      // empty when nothing can be raised
  bool mixedLevels = false;   // the press evens out the lowest level
};

// From every record of the legion, in its own order; mythic heroes are left out.
LegionUpgradePlan PlanUpgradeAllLevels(const LegionSaveDataList& records,
                                       const HeroUpgradeCostGlobalDataConfig& costs);

}  // namespace emberwall
