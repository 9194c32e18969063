// The enums that every layer of the game shares: hero tiers, elements, resource kinds, languages, play modes
// and lobby tabs. Their values are stored in the save file as numbers, so a member never changes its value.
#pragma once

#include "foundation/enum_table.h"

namespace emberwall {

EMBER_ENUM(HeroTier, Common = 0, Rare = 1, Epic = 2, Legend = 3, Mythic = 4)

EMBER_ENUM(ElementType, None = 0, Wind = 1, Water = 2, Fire = 3, Lightning = 4, Earth = 5, Poison = 6,
           Thunder = 7, Dark = 8, Ice = 9, Plant = 10, Air = 11)

// One bit per element: the element of value n is bit n - 1.
EMBER_ENUM(EElementMask, None = 0, Wind = 1 << 0, Water = 1 << 1, Fire = 1 << 2, Lightning = 1 << 3,
           Earth = 1 << 4, Poison = 1 << 5, Thunder = 1 << 6, Dark = 1 << 7, Ice = 1 << 8, Plant = 1 << 9,
           Air = 1 << 10)

// The five elements that essence comes in.
EMBER_ENUM(EssenceElementType, Fire = 0, Poison = 1, Thunder = 2, Ice = 3, Dark = 4)

// Kinds of reward and cost items. 7 is not a kind.
EMBER_ENUM(EResourceType, None = 0, Gold = 1, Gem = 2, Energy = 3, HeroPiece = 4, ArtifactPiece = 5,
           KeyGacha = 6, RandomHeroPiece = 8, RandomArtifactPiece = 9, RandomKeyGacha = 10, Exp = 11,
           Scroll = 12, MythicStone = 13, FortuneToken = 14, Crown = 15, BloodStone = 16, BloodTicket = 17,
           QuestToken = 18, Ads = 19, Potion = 20, Essence = 21, Compass = 22, DevilStone = 23,
           RandomEssence = 24, BigPotion = 25, Hero = 26, PassExp = 27)

// What a spin of the run's slot machine pays.
EMBER_ENUM(EInGameResourceType, None = 0, Coin = 1, Hero = 2, Card = 3, Spirit = 4)

// The player's language setting.
EMBER_ENUM(ELanguage, None = 0, English = 1, Japanese = 2, Vietnamese = 3, Korean = 4)

EMBER_ENUM(EGamePlayMode, None = 0, Campaign = 1, Tutorial = 2, BloodPath = 3, GoldenDwarfWarehouse = 4,
           SpellCasterArchives = 5, InfinityTower = 6, BossRaid = 7, Tutorial2 = 8, Crowmission = 9)

// The lobby tab a finished run returns to.
EMBER_ENUM(ENavigation, None = 0, Legion = 1, Recruit = 2, Artifact = 3, Fortress = 4, CrownMission = 5,
           BloodPath = 6, BossRaid = 7, Infinity = 8, Golden = 9, Caster = 10)

// The twenty kinds of artifact, each with its own value rule.
EMBER_ENUM(EArtifactType, None = 0, Dagger = 1, Dart = 2, Boot = 3, Stone = 4, Sword = 5, Statue = 6,
           Cloak = 7, Ball = 8, Pillar = 9, Pipe = 10, Skull = 11, Ring = 12, Urn = 13, Bottle = 14,
           Medal = 15, Pot = 16, Fruit = 17, Head = 18, Fang = 19, Hand = 20)

}  // namespace emberwall
