// How a game mode's level starts (after a delay, on continue, after some spins, once free spins are used or
// once heroes are chosen) and how many free spins it adds. Each level template holds one.
#pragma once

#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EGameModeStartKind, None = 0, Delay = 1, OnContinue = 2, AfterSpinCount = 3, AfterFreeSpinUsed = 4,
           AfterSelectHero = 5)

struct GameModeStartRule {
  EGameModeStartKind kind = EGameModeStartKind::None;
  float delaySeconds = 0;
  int spinCount = 0;
  bool countOnlyFreeSpin = false;
  DESCRIBE(GameModeStartRule, void, kind, delaySeconds, spinCount, countOnlyFreeSpin)
};

struct GameModeRuleDataConfig {
  int freeSpins = 0;
  GameModeStartRule gameModeStartRule;
  DESCRIBE(GameModeRuleDataConfig, void, freeSpins, gameModeStartRule)
};

}  // namespace emberwall
