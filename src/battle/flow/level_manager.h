// The current level: its waves, its wall and its result. Enemies read the wall they walk to from it.
#pragma once

#include "engine/core/object.h"
#include "foundation/singleton.h"

namespace emberwall {

class PlayerWallController;

// TODO(run-orchestration): the level flows of every mode; until they exist a level only holds its wall.
class LevelManager : public Singleton<LevelManager> {
 public:
  ember::Ref<PlayerWallController> playerWall;  // the wall the level found in the scene; empty without one

  DESCRIBE(LevelManager, ember::Component)
};

}  // namespace emberwall
