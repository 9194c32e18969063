// The level flows of the tutorials and of the game modes beside the campaign (the boss raid's is
// modes/boss_raid_level_manager.h).
#pragma once

#include "battle/flow/level_manager.h"

namespace emberwall {

// TODO(tutorial-level): the tutorials' flow, driven by their scripted steps.
class TutorialLevelManager : public LevelManager {
  DESCRIBE(TutorialLevelManager, LevelManager)
};
// TODO(blood-path): the blood path's flow.
class BloodPathLevelManager : public LevelManager {
  DESCRIBE(BloodPathLevelManager, LevelManager)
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
