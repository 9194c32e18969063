// The ids by which the game asks for sounds: one-shot sound ids, button and toggle click kinds, and the
// screen music kinds of a game theme. The numbers are stored in tables, so they never change.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EAudioType, None = 0, InGameSpinLevelUp = 1, InGameSpin = 2, InGameSpinNotEnough = 3,
           InGameSpinCombo3 = 4, InGameSpinCombo4 = 5, InGameSpinCombo5 = 6, InGameSpinCombo6 = 7,
           InGameSpinCombo5Announce = 8, InGameSpinCombo6Announce = 9, SummonMythicHero = 50, WaveStart = 100,
           WaveProfileBoss = 101, PickCard = 200, HeroPowerUp = 300, HeroCommonSpawn = 301,
           HeroRareSpawn = 302, HeroEpicSpawn = 303, HeroLegendarySpawn = 304, HeroMythicSpawn = 305,
           WallTakeDamage = 400, OpenCommonArtifact = 500, OpenRareArtifact = 501, OpenEpicArtifact = 502,
           OpenLegendaryArtifact = 503, AcceptGolemChallenge = 600, DragonMeteor = 700, DragonBreath = 701,
           DragonRoar = 702, GateClose = 703, RecruitMythic = 800, StarAdded = 900)

// None is 1: an unset 0 and None both play the click.
EMBER_ENUM(EButtonAudioType, None = 1, Click = 2, Close = 3, Purchase = 4, Claim = 5, Upgrade = 6)
EMBER_ENUM(EToggleAudioType, None = 1, Click = 2, Close = 3, Purchase = 4, Claim = 5)

EMBER_ENUM(EAudioGameThemeType, None = 0, MainMenu = 1, GamePlay = 2, LevelComplete = 3, LevelFailed = 4,
           Recruit = 5, DragonFight = 6)

}  // namespace emberwall
