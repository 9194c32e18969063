#include "battle/modifiers/neutral_reinforced_siege_player_wall_health_modifier_provider.h"

#include "battle/combat/damage_info.h"

namespace emberwall {

void NeutralReinforcedSiegePlayerWallHealthModifierProvider::Cap(const BigNumber& current_wall_hp,
                                                                 DamageInfo& damage_info) const {
  const BigNumber cap = current_wall_hp.MultiplyWithFloat(_cappingHpLosePercent);
  if (BigNumber(damage_info.damage) > cap) damage_info.damage = cap.ToFloat();
}

void NeutralReinforcedSiegePlayerWallHealthModifierProvider::Modify(PlayerWallController& wall,
                                                                    DamageInfo& damage_info) {
  // TODO(player-wall): the wall's current hit points (`currentWallHp`) once the wall lands; until then no
  // wall takes hits through this pipeline.
}

}  // namespace emberwall
