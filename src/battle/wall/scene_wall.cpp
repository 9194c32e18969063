/*
 * Picks the wall for a run and initialises it on each call, whether it was already held or has
 * just been found.
 */
#include "battle/wall/scene_wall.h"

#include "battle/wall/player_wall_controller.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {

void TakeSceneWall(ember::Ref<PlayerWallController>& wall) {
  ember::Engine& engine = ember::Engine::Current();
  // Goes from the last scene to the first: with three scenes, index 2 is tried before 1 and 0, and
  // the first wall found ends the search.
  for (std::size_t i = engine.SceneCount(); i-- > 0 && !wall;) {
    ember::Node& scene = engine.SceneAt(i);
    if (scene.IsDestroying()) continue;
    if (auto* found = scene.GetComponentInChildren<PlayerWallController>()) wall = found;
  }
  if (PlayerWallController* live = wall.Get()) live->OnInit(EGamePlayMode::None);
}

}  // namespace emberwall
