// The fortress-wall talent tree.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(fortress-wall): declared with neutral answers until it is built.
class FortressWallManager : public Singleton<FortressWallManager> {
 public:
  // Whether the player can learn a node of the tree now (the red dot of the fortress shortcuts).
  bool HasLearnableNode() const { return false; }

  DESCRIBE(FortressWallManager, ember::Component)
};

}  // namespace emberwall
