// Starts the level by its start rule (a delay, a count of spins, the last free spin...).
#pragma once

namespace emberwall {

// TODO(run-orchestration): the level start rule; the spin state only reports its free spins.
class GameModeController {
 public:
  void OnSpinPerformed(bool isFreeSpin) {}
};

}  // namespace emberwall
