// The wall a gameplay scene stands up, as a run's level takes it: the enemies walk to it and its fall is the
// level's loss.
#pragma once

#include "engine/core/object.h"

namespace emberwall {

class PlayerWallController;

// Finds the scene's wall when `wall` holds none, then initialises it for the run.
void TakeSceneWall(ember::Ref<PlayerWallController>& wall);

}  // namespace emberwall
