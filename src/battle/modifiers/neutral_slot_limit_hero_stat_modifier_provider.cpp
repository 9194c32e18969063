#include "battle/modifiers/neutral_slot_limit_hero_stat_modifier_provider.h"

#include "battle/heroes/hero_basic_stat_modifier.h"
#include "presentation/ui_custom_text.h"  // the stats header describes a text field

namespace emberwall {

bool NeutralSlotLimitHeroStatModifierProvider::CanApply(HeroBase& hero) {
  // TODO(heroes): hero.basicStatModifier->HasMp() (Legend and Mythic) once the hero's stats land; until then
  // no hero's mana is multiplied.
  return false;
}

void NeutralSlotLimitHeroStatModifierProvider::PostModifyStat(HeroBase& hero,
                                                              HeroBasicStatModifier& stat_modifier) {
  stat_modifier.SetFinalMp(MultipliedMp(stat_modifier.FinalMp()));
}

}  // namespace emberwall
