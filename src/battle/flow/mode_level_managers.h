// The level flows of the game modes beside the campaign (the blood path's and the boss
// raid's are in modes/).
#pragma once

#include "battle/flow/level_manager.h"

namespace emberwall {

// TODO(dungeon-gates): the golden dwarf warehouse's flow.
class GoldenDwarfLevelManager : public LevelManager {
  DESCRIBE(GoldenDwarfLevelManager, LevelManager)
};
// TODO(dungeon-gates): the spell caster archives' flow.
class SpellCasterLevelManager : public LevelManager {
  DESCRIBE(SpellCasterLevelManager, LevelManager)
};

}  // namespace emberwall
