// The wall the gameplay scene stands up: the enemies walk to it, and its fall is the level's loss.
#pragma once

namespace emberwall {

class PlayerWallController;

// `known`, or else the wall of the topmost scene that has one, initialised for the run; null when there is
// none.
PlayerWallController* TakeSceneWall(PlayerWallController* known);

}  // namespace emberwall
