// The two events of a hit on the wall. The pre-wall-damage event is handed to its listeners by reference
// before the hit becomes a DamageInfo, so the run's rules may change its damage; the wall-damaged event tells
// them, once the hit passed the wall's own checks, which enemy struck.
#pragma once

#include "engine/core/object.h"
#include "foundation/big_number.h"

namespace emberwall {

class PlayerWallController;

struct PreWallDamageEvent {
  ember::Ref<ember::Object> attacker;  // the attacking enemy
  ember::Ref<PlayerWallController> wall;
  BigNumber damage;
};

struct WallDamagedEvent {
  ember::Ref<ember::Object> attacker;
  ember::Ref<PlayerWallController> wall;
  BigNumber damage;
};

}  // namespace emberwall
