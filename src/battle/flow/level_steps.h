// Steps that several modes' level flows take alike.
#pragma once

#include "engine/async/task.h"

namespace emberwall {

class LevelManager;

// After the level's `timeDelayShowResult` of game time: the win or lose screen with the level's result, and
// the matching theme.
ember::Task<> ShowLevelResultAsync(LevelManager& level, bool win);

}  // namespace emberwall
