// Starts the level by its start rule (a delay, a count of spins, the last free spin...).
#pragma once

#include "engine/core/component.h"

namespace emberwall {

// TODO(run-orchestration): the level start rule; the spin state only reports its free spins.
class GameModeController : public ember::Component {
 public:
  void OnSpinPerformed(bool isFreeSpin) {}

  DESCRIBE(GameModeController, ember::Component)
};

}  // namespace emberwall
