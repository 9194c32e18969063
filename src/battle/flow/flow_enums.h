// The run orchestration's own enumerations: the game's top state and how a level ended.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

// The game's top state. Win and Lose exist as values only: a level's end is its level status.
EMBER_ENUM(EGameState, None = 0, GamePlay = 1, MainMenu = 2, Win = 3, Lose = 4)

// How a level ended; set once, when its end begins.
EMBER_ENUM(ELevelStatus, None = 0, Win = 1, Lose = 2)

}  // namespace emberwall
