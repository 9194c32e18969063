/*
 * Raises or lowers the finished mana maximum of heroes that have mana.
 */
#include "battle/modifiers/neutral_slot_limit_hero_stat_modifier_provider.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"

namespace emberwall {

bool NeutralSlotLimitHeroStatModifierProvider::CanApply(HeroBase& hero) {
  const HeroBasicStatModifier* stats = hero.StatModifier();
  return stats && stats->HasMp();
}

void NeutralSlotLimitHeroStatModifierProvider::PostModifyStat(HeroBase& hero,
                                                              HeroBasicStatModifier& stat_modifier) {
  // The product is built on the current maximum, so this must run once per set-up: with a
  // multiplier of 2, 100 becomes 200, and a second run gives 400.
  stat_modifier.SetFinalMp(MultipliedMp(stat_modifier.FinalMp()));
}

}  // namespace emberwall
