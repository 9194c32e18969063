// A trade-off that caps every hit on the wall at a share of the wall's current hit points (0.2: a fifth). The
// pipeline keeps a capped hit at 1 or more, so the wall can still fall.
#pragma once

#include "battle/modifiers/player_wall_health_modifier_pipeline.h"

namespace emberwall {

class NeutralReinforcedSiegePlayerWallHealthModifierProvider final
    : public IPlayerWallHealthModifierProvider {
 public:
  explicit NeutralReinforcedSiegePlayerWallHealthModifierProvider(float capping_hp_lose_percent)
      : _cappingHpLosePercent(capping_hp_lose_percent) {}
  int Priority() const override { return 100; }
  void Modify(const BigNumber& current_wall_hp, DamageInfo& damage_info) override;

 private:
  float _cappingHpLosePercent;  // a fraction of the current hit points
};

}  // namespace emberwall
