// The enums that several of the game's tables name and that no other shared header holds yet: card tiers,
// element relations, sprite keys of the sprite catalogue, and the kinds of fortress-wall nodes. Tables name
// members; the save stores their values, so a member never changes its value.
#pragma once

#include "engine/data/enum.h"
#include "foundation/game_enums.h"

namespace emberwall {

// The kind of an ability: what a boss raid's interruption rows, hits and ability lists are keyed by.
EMBER_ENUM(EAbilityKind, NormalAttack = 0, Skill = 1, Ultimate = 2, Passive = 3)

EMBER_ENUM(ECardTier, None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5)

EMBER_ENUM(EEnemyAnatomy, None = 0, HumanoidMale = 1, HumanoidFemale = 2, Animal = 3, Golem = 4)

EMBER_ENUM(EElementRelation, None = 0, Weakness = 1, Neutral = 2, Resist = 3)

EMBER_ENUM(EButtonColor, Blue = 0, Grey = 1, Green = 2, LightGray = 3, Purple = 4, Red = 5, Yellow = 6)

// How a reward entry is claimed; each has its own button sprites.
EMBER_ENUM(ClaimMethod, Free = 0, WatchAd = 1, SpendCurrency = 2, IAP = 3)

EMBER_ENUM(EInfinityTowerCardType, None = 0, Fire = 1, Ice = 2, Poison = 3, Thunder = 4, Neutral = 5)

EMBER_ENUM(EBossRaidStatus, Normal = 0, Stunned = 1, Raged = 2)

EMBER_ENUM(EMinorFortressWallNodeType, None = 0, Durability = 1, Fortify = 2, Mighty = 3, Bounty = 4)

EMBER_ENUM(EMajorFortressWallNodeType, None = 0, SoulStone = 1, FreeTimes = 2, Triumph = 3, Minefield = 4,
           Dual = 5, Courage = 6, FreeRoll = 7, Spinner = 8, ManaDrain = 9, Invulnerable = 10)

}  // namespace emberwall
