/*
 * Finds the wall by searching the loaded scenes from the last index down, and initialises it
 * before handing it back.
 */
#include "battle/flow/scene_wall.h"

#include "battle/wall/player_wall_controller.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {

PlayerWallController* TakeSceneWall(PlayerWallController* known) {
  PlayerWallController* wall = known;
  ember::Engine& engine = ember::Engine::Current();
  // The test runs before the decrement, so index 0 is visited and the unsigned counter ends the
  // loop there.
  for (std::size_t i = engine.SceneCount(); i-- > 0 && !wall;) {
    ember::Node& scene = engine.SceneAt(i);
    if (!scene.IsDestroying()) wall = scene.GetComponentInChildren<PlayerWallController>();
  }
  if (wall) wall->OnInit(EGamePlayMode::None);
  return wall;
}

}  // namespace emberwall
