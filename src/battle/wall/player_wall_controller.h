// The player's fortress wall: its hit points as the run's cards and crown missions read them.
#pragma once

namespace emberwall {

// TODO(player-wall): the wall's hit points.
class PlayerWallController {
 public:
  // Current hit points in percent of the maximum, 0 to 100.
  float GetCurrentHpPercent() const { return 0; }
  // Whether the current hit points are strictly above the percent of the maximum.
  bool IsCurrentHpOver(float percent) const { return false; }
};

}  // namespace emberwall
