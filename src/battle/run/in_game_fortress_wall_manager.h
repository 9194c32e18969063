// The fortress-wall talent nodes a run applies, loaded from the player's talent tree.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-fortress-talents): declared with neutral answers until it is built.
class InGameFortressWallManager : public Singleton<InGameFortressWallManager> {
  DESCRIBE(InGameFortressWallManager, ember::Component)
};

}  // namespace emberwall
