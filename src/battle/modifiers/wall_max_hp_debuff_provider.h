// A trade-off that lowers the wall's maximum hit points by a percent: 30 gives x 0.7. Not clamped: above 100
// the multiplier goes negative, as the trade-off's table must not ask.
#pragma once

#include "battle/modifiers/player_wall_max_hp_modifier_pipeline.h"

namespace emberwall {

class WallMaxHpDebuffProvider final : public IPlayerWallMaxHpModifierProvider {
 public:
  explicit WallMaxHpDebuffProvider(float percent) : _percent(percent) {}
  int Priority() const override { return 100; }
  float GetMultiplier() override { return 1 - _percent / 100; }

 private:
  float _percent;
};

}  // namespace emberwall
