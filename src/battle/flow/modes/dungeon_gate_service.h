// What the two dungeon gates' services share: the starting heroes. A gate's heroes do not come from spins
// first: at the run's start the player's own heroes come onto the board, the strongest of the tiers the
// gate table lists and then random ones of other tiers, one every `timeDelaySummonHero` seconds of game
// time, with their abilities blocked until the gate level begins. The run's start-up waits for the last of
// them before it arms the level's start rule.
//
// `Self` is the gate's service; it names its play mode (`kMode`) and carries `timeDelaySummonHero`.
#pragma once

#include <memory>

#include "battle/flow/game_mode_service.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

template <typename Self>
class DungeonGateService : public Singleton<Self>, public GameModeService {
 public:
  ember::Task<> PrepareRunAsync() override { return SummonStartingHeroesAsync(); }
  // The run's tear-down stops a sequence still summoning.
  void EndRun() override;

  // A new sequence, stopped by the run's tear-down.
  ember::Task<> SummonStartingHeroesAsync();

 private:
  ember::Task<> SummonHeroesWithDelayAsync();

  std::unique_ptr<ember::CancellationSource> _cts;
};

}  // namespace emberwall
