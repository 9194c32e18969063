// Demon Guards, the Rare fire sentries: a trident thrown straight through the line, hitting every enemy in
// its way once. The trident is the frame's piercing shot.
#pragma once

#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class DemonGuards : public HeroRangeBase {
  DESCRIBE(DemonGuards, HeroRangeBase)
};

// The bare ability: always ready and does nothing, so no hero lists it (it would starve every ability
// behind it).
class HeroAbilityPiercingShot : public HeroActiveAbilityBase {
  DESCRIBE(HeroAbilityPiercingShot, HeroActiveAbilityBase)
};

}  // namespace emberwall
