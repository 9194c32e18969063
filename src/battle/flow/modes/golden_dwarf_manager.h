// The golden dwarf warehouse's service: the gate boss and its summons.
#pragma once

#include "battle/flow/game_mode_service.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(dungeon-gates): declared with neutral answers until it is built.
class GoldenDwarfManager : public Singleton<GoldenDwarfManager>, public GameModeService {
 public:
  ember::Task<> InitAsync() { co_return; }
  // The start-up waits for the starting heroes; nothing is left to do once the rule is armed.
  ember::Task<> PrepareRunAsync() override { return InitAsync(); }
  void EndRun() override { CleanUp(); }

  DESCRIBE(GoldenDwarfManager, ember::Component)
};

}  // namespace emberwall
