// CharacterBase is the base of the two kinds of unit, heroes and enemies: a living target that can also
// attack. What the combat rules ask of an attacker lives here, so that they need not know which kind it is:
// its critical damage multiplier and, for kills, whether it is a hero and of which element.
#pragma once

#include "battle/combat/alive_object.h"
#include "foundation/game_enums.h"

namespace emberwall {

class CharacterBase : public AliveObject {
 public:
  // The final critical damage multiplier of the unit's stats (1.5 for 150 %).
  virtual float FinalCriticalDamageMul() const = 0;
  virtual bool IsHero() const { return false; }
  // The hero's element; None for enemies.
  virtual ElementType GetElementType() const { return ElementType::None; }

  DESCRIBE(CharacterBase, AliveObject)
};

}  // namespace emberwall
