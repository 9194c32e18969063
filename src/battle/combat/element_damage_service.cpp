/*
 * Turns the attack's element into a bit and tests it against the target's weakness mask, then its
 * resist mask, to pick one multiplier from the enemy type's row.
 */
#include "battle/combat/element_damage_service.h"

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_play_global_data_config.h"

namespace emberwall {

std::pair<float, EElementRelation> ElementDamageService::GetMultiplier(const EnemyBasicStatDataConfig& target,
                                                                       ElementType attack_element) const {
  const int mask = ElementBit(attack_element);
  // Leaves before the table is read: a zero mask matches neither test below and would otherwise
  // end at the row's neutralMul instead of 1.
  if (mask == 0) return {1.0f, EElementRelation::Neutral};
  const ElementMultiplierRow row = _config->GetElementMultiplierRow(target.type);
  if (mask & target.WeaknessMask()) return {row.weaknessMul, EElementRelation::Weakness};
  if (mask & target.ResistMask()) return {row.resistMul, EElementRelation::Resist};
  return {row.neutralMul, EElementRelation::Neutral};
}

}  // namespace emberwall
