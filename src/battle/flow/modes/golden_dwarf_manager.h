// The golden dwarf warehouse's service: the gate boss and its summons.
#pragma once

#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(dungeon-gates): declared with neutral answers until it is built.
class GoldenDwarfManager : public Singleton<GoldenDwarfManager> {
 public:
  ember::Task<> InitAsync() { co_return; }

  DESCRIBE(GoldenDwarfManager, ember::Component)
};

}  // namespace emberwall
