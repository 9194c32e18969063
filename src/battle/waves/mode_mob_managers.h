// The wave spawner of each game mode.
#pragma once

#include "battle/waves/boss_raid_mob_manager.h"
#include "battle/waves/campaign_mob_manager.h"
#include "battle/waves/mob_manager.h"
#include "battle/waves/tutorial_mob_manager.h"

namespace emberwall {

// TODO(dungeon-gates): the gates' spawners; until they are built they spawn nothing.
class GoldenDwarfMobManager : public MobManager {
  DESCRIBE(GoldenDwarfMobManager, MobManager)
};
class SpellCasterMobManager : public MobManager {
  DESCRIBE(SpellCasterMobManager, MobManager)
};

}  // namespace emberwall
