// An enemy heal before it lands: the run's rules may change the amount (by reference); an amount of 0 or
// less heals nothing, and a heal never raises hit points above the maximum.
#pragma once

#include "engine/core/object.h"
#include "foundation/big_number.h"

namespace emberwall {

class ITakeDamageAble;

struct PreHealingEvent {
  ember::Ref<ember::Object> healer;   // the enemy that heals
  ITakeDamageAble* target = nullptr;  // the enemy healed
  BigNumber healAmount;
};

}  // namespace emberwall
