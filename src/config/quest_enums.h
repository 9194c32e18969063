// What the quest and achievement rows count. A row's target names the counter its quest listens to; a target
// that nothing in the game reports never completes, so rows use only reported ones.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EQuestCollectType, None = 0, Free = 1, Ads = 2)

EMBER_ENUM(EDailyQuestTarget, None = 0, Login = 1, PlayCampaign = 2, WatchAds = 3, RecruitLegion = 4,
           DefeatBoss = 5, ClearWave = 6, InGameSpin = 7, SummonMythic = 8, DefeatGolem = 9,
           UpgradeLegion = 10, WinEpicSpin = 11, WinLegendarySpin = 12, RecruitLegionOnceMore = 13)

EMBER_ENUM(EWeeklyQuestTarget, None = 0, Login = 1, PlayCampaign = 2, WatchAds = 3, RecruitLegion = 4,
           GachaArtifact = 5, ClearWave = 6, InGameSpin = 7, MergeLegion = 8, UpgradeLegion = 9)

EMBER_ENUM(EAchievementTarget, None = 0, PlayGame = 1, InGameSpin = 2, WatchAds = 3, CollectMythic = 4,
           SpendGem = 5, PurchaseDailyShopItem = 6, GachaArtifact = 7, SummonCommonLegion = 8,
           SummonRareLegion = 9, SummonEpicLegion = 10, SummonLegendaryLegion = 11, SummonMythicLegion = 12,
           GainCommonCard = 13, GainRareCard = 14, GainEpicCard = 15, GainLegendaryCard = 16,
           WinRareLucky = 17, WinEpicLucky = 18, WinLegendaryLucky = 19, DefeatNormalEnemy = 20,
           DefeatEliteEnemy = 21, DefeatGolemEnemy = 22, DefeatBossEnemy = 23, ReachPlayerLevel = 24,
           CompleteInGameMissions = 25, ReachTotalArtifactLevel = 26, ReachTotalMythicLegionLevel = 27)

}  // namespace emberwall
