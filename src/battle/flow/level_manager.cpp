#include "battle/flow/level_manager.h"

#include "battle/wall/player_wall_controller.h"
#include "player/user_resource.h"

namespace emberwall {

PlayerWallController* LevelManager::PlayerWall() const { return playerWall.Get(); }

bool LevelManager::GrantUnpaidRewards(const GameResourceList& rewards) {
  if (rewardsGranted) return false;
  rewardsGranted = true;
  UserResource::AddGameResource(rewards);
  return true;
}

}  // namespace emberwall
