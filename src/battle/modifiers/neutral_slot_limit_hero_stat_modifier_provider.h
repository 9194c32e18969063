// A trade-off that multiplies the maximum mana of every hero that has mana (Legend and Mythic), once their
// mana and its bar are set up.
#pragma once

#include "battle/modifiers/hero_stat_modifier_provider_base.h"

namespace emberwall {

class NeutralSlotLimitHeroStatModifierProvider final : public HeroStatModifierProviderBase {
 public:
  explicit NeutralSlotLimitHeroStatModifierProvider(int mana_multiplier) : _manaMultiplier(mana_multiplier) {}

  bool CanApply(HeroBase& hero) override;
  void PostModifyStat(HeroBase& hero, HeroBasicStatModifier& stat_modifier) override;
  // The new maximum of a hero's mana.
  int MultipliedMp(int mp) const { return mp * _manaMultiplier; }

 private:
  int _manaMultiplier;
};

}  // namespace emberwall
