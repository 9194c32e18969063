// The hit as the combat event bus carries it. The pre-damage event is handed to its listeners by reference
// before the critical multiplier, and the calculator goes on with what they leave in it; the post-damage
// event is handed out as a copy once the damage is final, so its listeners only watch.
#pragma once

#include "battle/combat/hero_damage_info.h"
#include "engine/core/object.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace emberwall {

class ITakeDamageAble;

struct PreDamageEvent {
  ember::Ref<ember::Object> attacker;
  ITakeDamageAble* target = nullptr;
  HeroDamageInfo dmgInfo;
  ElementType element = ElementType::None;
  BigNumber finalDmg;  // starts as the input's base damage
  bool isCritical = false;
};

struct PostDamageEvent {
  ember::Ref<ember::Object> attacker;
  ITakeDamageAble* target = nullptr;
  HeroDamageInfo dmgInfo;
  ElementType element = ElementType::None;
  BigNumber finalDmg;  // the final damage
  bool isCritical = false;
};

}  // namespace emberwall
