// The fortress-wall talent tree.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(fortress-wall): declared with neutral answers until it is built.
class FortressWallManager : public Singleton<FortressWallManager> {
  DESCRIBE(FortressWallManager, ember::Component)
};

}  // namespace emberwall
