// The level flows of the tutorials and of the game modes beside the campaign.
#pragma once

#include "battle/flow/level_manager.h"

namespace emberwall {

// TODO(tutorial-level): the tutorials' flow, driven by their scripted steps.
class TutorialLevelManager : public LevelManager {
  DESCRIBE(TutorialLevelManager, LevelManager)
};
// TODO(boss-raid): the boss raid's flow.
class BossRaidLevelManager : public LevelManager {
  DESCRIBE(BossRaidLevelManager, LevelManager)
};
// TODO(dungeon-gates): the golden dwarf warehouse's flow.
class GoldenDwarfLevelManager : public LevelManager {
  DESCRIBE(GoldenDwarfLevelManager, LevelManager)
};
// TODO(dungeon-gates): the spell caster archives' flow.
class SpellCasterLevelManager : public LevelManager {
  DESCRIBE(SpellCasterLevelManager, LevelManager)
};

}  // namespace emberwall
