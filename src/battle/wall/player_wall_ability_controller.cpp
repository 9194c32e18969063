#include "battle/wall/player_wall_ability_controller.h"

namespace emberwall {

// TODO(player-wall): heal the wall and show the restore.
void PlayerWallAbilityController::RestoreHpPercent(float) {}

}  // namespace emberwall
