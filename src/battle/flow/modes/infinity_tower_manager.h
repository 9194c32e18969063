// The infinity tower's service: floors and trade-offs.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class LevelManager;

// TODO(infinity-tower): declared with neutral answers until it is built.
class InfinityTowerManager : public Singleton<InfinityTowerManager> {
 public:
  void SetLevelManager(LevelManager* level) {}

  DESCRIBE(InfinityTowerManager, ember::Component)
};

}  // namespace emberwall
