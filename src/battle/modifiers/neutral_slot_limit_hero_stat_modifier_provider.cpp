#include "battle/modifiers/neutral_slot_limit_hero_stat_modifier_provider.h"

namespace emberwall {

bool NeutralSlotLimitHeroStatModifierProvider::CanApply(HeroBase& hero) {
  // TODO(heroes): the hero's stats HasMp() once the hero unit lands.
  return false;
}

void NeutralSlotLimitHeroStatModifierProvider::PostModifyStat(HeroBase& hero,
                                                              HeroBasicStatModifier& stat_modifier) {
  // TODO(heroes): stat_modifier.mp = MultipliedMp(stat_modifier.mp) once the hero's stats land.
}

}  // namespace emberwall
