#include "battle/wall/player_wall_ability_controller.h"

namespace emberwall {

// TODO(player-wall): heal the wall and show the restore.
void PlayerWallAbilityController::RestoreHpPercent(float) {}

// TODO(player-wall): the wall's invulnerability by source.
void PlayerWallAbilityController::GrantInvulnerability(float, const std::string&) {}

// TODO(player-wall): the raised maximum and the refill.
void PlayerWallAbilityController::IncreaseMaxHpPercent(float) {}

// TODO(player-wall): the healing over time.
void PlayerWallAbilityController::RestoreHpOverTime(float, int) {}

}  // namespace emberwall
