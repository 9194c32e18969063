// DamageInput is one delivery's hit before it lands: who attacks, what is hit, the damage before the critical
// multiplier, the element and the critical flag rolled once when the delivery was set up. The delivery and
// its damage dealer share it; the dealer writes `target` just before each strike, and the calculator never
// changes it, so every target of one delivery is hit with the same numbers.
#pragma once

#include "battle/combat/hero_damage_info.h"
#include "engine/core/object.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace emberwall {

class ITakeDamageAble;

class DamageInput {
 public:
  DamageInput() = default;

  // A HeroBase for hero hits, an EnemyControllerBase for enemy hits; any other object, or none, is allowed.
  ember::Ref<ember::Object> attacker;
  ITakeDamageAble* target = nullptr;  // valid only during the strike that set it
  // Copied into the combat events: a hero delivery fills in its ability's kind, so a rule can tell a skill's
  // hit from a normal attack's.
  HeroDamageInfo heroDamageInfo;
  BigNumber baseDamage;
  ElementType element = ElementType::None;  // None for enemy hits
  bool isCritical = false;
  // The attacker's critical damage multiplier as it stood at set-up: a shot outlives a hero that is sold or
  // merged and must still hit as that hero would. 0 when the builder kept none.
  float keptCriticalDamageMul = 0;
};

}  // namespace emberwall
