// The enums that tables, the save and the run share: hero tiers, elements and essence, enemy kinds, wave
// grades, difficulties and how a value modifies a stat. Tables name members; the save stores their values,
// so a member never changes its value.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(HeroTier, Common = 0, Rare = 1, Epic = 2, Legend = 3, Mythic = 4)

EMBER_ENUM(ElementType, None = 0, Wind = 1, Water = 2, Fire = 3, Lightning = 4, Earth = 5, Poison = 6,
           Thunder = 7, Dark = 8, Ice = 9, Plant = 10, Air = 11)

// One bit per element: the element of value n is bit n - 1.
EMBER_ENUM(EElementMask, None = 0, Wind = 1 << 0, Water = 1 << 1, Fire = 1 << 2, Lightning = 1 << 3,
           Earth = 1 << 4, Poison = 1 << 5, Thunder = 1 << 6, Dark = 1 << 7, Ice = 1 << 8, Plant = 1 << 9,
           Air = 1 << 10)

// The five elements essence comes in; there is no empty value, so an unset element is Fire.
EMBER_ENUM(EssenceElementType, Fire = 0, Poison = 1, Thunder = 2, Ice = 3, Dark = 4)

EMBER_ENUM(EnemyType, None = 0, Normal = 1, MiniBoss = 2, Boss = 3, Golem = 4, Elite = 5, BossWorld = 6)

EMBER_ENUM(EModeType, None = 0, Normal = 1, Hard = 2, Hell = 3)

EMBER_ENUM(EDifficulty, None = 0, Normal = 1, Hard = 2, Extreme = 3)

EMBER_ENUM(EValueModifyType, None = 0, Percent = 1, Flat = 2, More = 3)

// The essence a hero of this element pays and earns: every element but the four below pays Fire.
EssenceElementType ToEssenceElementType(ElementType element);

}  // namespace emberwall
