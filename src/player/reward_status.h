// The state of a claimable reward entry or milestone: quest point milestones, login days, wave rewards.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(ERewardStatus, None = 0, Claimed = 1, NotClaimable = 2, Claimable = 3, Lock = 4)

}  // namespace emberwall
