// A trade-off that allows only so many sales per floor: the hero option panel's sell button is on while the
// floor's sales are below the cap. The rule counts the sales and resets the count on each new floor.
#pragma once

#include "battle/modifiers/legion_sold_modifier_pipeline.h"

namespace emberwall {

class NeutralSalvageProtocolLegionSoldModifierProvider final : public ILegionSoldModifierProvider {
 public:
  explicit NeutralSalvageProtocolLegionSoldModifierProvider(int capping_hero_sold)
      : _cappingHeroSold(capping_hero_sold) {}
  int Priority() const override { return 100; }
  void Modify(bool& sell_enabled) override { sell_enabled = currentHeroSold < _cappingHeroSold; }

  int currentHeroSold = 0;  // sales in the current floor, kept by the owning rule

 private:
  int _cappingHeroSold;
};

}  // namespace emberwall
