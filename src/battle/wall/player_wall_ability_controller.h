// The run's fortress wall as its abilities and the heroes' artifacts reach it: restores, shields and raised
// maximum hit points.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace emberwall {

class PlayerWallAbilityController : public Singleton<PlayerWallAbilityController> {
 public:
  // Restores `percent` of the maximum hit points, capped at the maximum, with its text and animation.
  virtual void RestoreHpPercent(float percent);
  // Invulnerable until `seconds` of game time from now under the source; the latest end of all sources holds.
  virtual void GrantInvulnerability(float seconds, const std::string& sourceId);
  // Raises the maximum by `percent` and fills the wall to it; 0 or less changes nothing.
  virtual void IncreaseMaxHpPercent(float percent);
  // Restores `percent` of the maximum spread over `seconds` of game time, while the level lasts.
  virtual void RestoreHpOverTime(float percent, int seconds);

  DESCRIBE(PlayerWallAbilityController, ember::Component)
};

}  // namespace emberwall
