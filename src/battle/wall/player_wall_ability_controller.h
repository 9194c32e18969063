// The run's fortress wall as its abilities and the heroes' artifacts reach it: restores, shields and raised
// maximum hit points.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class PlayerWallAbilityController : public Singleton<PlayerWallAbilityController> {
 public:
  // Restores `percent` of the maximum hit points, capped at the maximum, with its text and animation.
  virtual void RestoreHpPercent(float percent);

  DESCRIBE(PlayerWallAbilityController, ember::Component)
};

}  // namespace emberwall
