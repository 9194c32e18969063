// The fortress-wall talents the player has learnt, as they act in a run.
#pragma once

#include "config/table_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-fortress-talents): the learnt nodes; until then the run has none.
class InGameFortressWallManager final : public Singleton<InGameFortressWallManager> {
 public:
  bool HasMajorNode(EMajorFortressWallNodeType) const { return false; }

  DESCRIBE(InGameFortressWallManager, ember::Component)
};

}  // namespace emberwall
