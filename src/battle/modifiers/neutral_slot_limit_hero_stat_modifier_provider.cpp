#include "battle/modifiers/neutral_slot_limit_hero_stat_modifier_provider.h"

namespace emberwall {

bool NeutralSlotLimitHeroStatModifierProvider::CanApply(HeroBase& hero) {
  // TODO(heroes): hero.basicStatModifier->HasMp() (Legend and Mythic) once the hero's stats land; until then
  // no hero's mana is multiplied.
  return false;
}

void NeutralSlotLimitHeroStatModifierProvider::PostModifyStat(HeroBase& hero,
                                                              HeroBasicStatModifier& stat_modifier) {
  // TODO(heroes): stat_modifier.SetFinalMp(MultipliedMp(stat_modifier.FinalMp())) once the hero's stats are
  // built.
}

}  // namespace emberwall
