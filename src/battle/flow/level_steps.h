// Steps that several modes' level flows take alike.
#pragma once

#include "engine/async/task.h"

namespace emberwall {

class LevelManager;

// The wall the gameplay scene stands up becomes the level's wall and is initialised; the enemies walk to it
// and its fall is the level's loss. Nothing when the scene has none.
void TakeSceneWall(LevelManager& level);

// After the level's `timeDelayShowResult` of game time: the win or lose screen with the level's result, and
// the matching theme.
ember::Task<> ShowLevelResultAsync(LevelManager& level, bool win);

// The run's coins cover the level's spin price.
bool HasCoinsForSummon(const LevelManager& level);

}  // namespace emberwall
