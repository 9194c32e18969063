// How a dealer on an enemy delivery is meant to be set off; kept on the template for the deliveries' authors,
// and read by no rule.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(DamageMethod, None = 0, Trigger = 1, Collide = 2, Callback = 3, NoneMelee = 4)

}  // namespace emberwall
