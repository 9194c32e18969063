// The battle pass: its levels, experience and rewards.
#pragma once

#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(battle-pass): declared with neutral answers until it is built.
class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  // Experience for the bosses a run of `mode` slew.
  void AddBossKillExp(EGamePlayMode mode, int bosses) {}

  DESCRIBE(BattlePassManager, ember::Component)
};

}  // namespace emberwall
