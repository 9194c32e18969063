// The enums that tables and the run share beside those of the foundation (tiers, elements, resource kinds):
// enemy kinds, wave grades, difficulties and how a value modifies a stat. Tables name members; the save
// stores their values, so a member never changes its value.
#pragma once

#include "engine/data/enum.h"
#include "foundation/game_enums.h"

namespace emberwall {

EMBER_ENUM(EnemyType, None = 0, Normal = 1, MiniBoss = 2, Boss = 3, Golem = 4, Elite = 5, BossWorld = 6)

EMBER_ENUM(EModeType, None = 0, Normal = 1, Hard = 2, Hell = 3)

EMBER_ENUM(EDifficulty, None = 0, Normal = 1, Hard = 2, Extreme = 3)

EMBER_ENUM(EValueModifyType, None = 0, Percent = 1, Flat = 2, More = 3)

}  // namespace emberwall
