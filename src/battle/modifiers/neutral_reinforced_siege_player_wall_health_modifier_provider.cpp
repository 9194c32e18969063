#include "battle/modifiers/neutral_reinforced_siege_player_wall_health_modifier_provider.h"

#include "battle/combat/damage_info.h"
#include "foundation/big_number.h"

namespace emberwall {

void NeutralReinforcedSiegePlayerWallHealthModifierProvider::Modify(const BigNumber& current_wall_hp,
                                                                    DamageInfo& damage_info) {
  // The cap shrinks with the wall: at 0.2 and 1000 hit points a hit of 350 becomes 200, and at 800
  // the next is cut to 160. Smaller hits pass unchanged.
  const BigNumber cap = current_wall_hp.MultiplyWithFloat(_cappingHpLosePercent);
  if (BigNumber(damage_info.damage) > cap) damage_info.damage = cap.ToFloat();
}

}  // namespace emberwall
