// The reward kinds a table may name alone, with no item around them: a mode's reward is a kind and an
// amount that the mode turns into a plain GameResource when it pays.
#pragma once

#include "foundation/game_enums.h"

namespace emberwall {

// Whether a plain item of the kind (a type and an amount, with no hero, artifact, tier or element) grants
// something: a currency the wallet holds, or a random essence, whose elements are drawn when it is granted.
bool IsPlainRewardKind(EResourceType type);

}  // namespace emberwall
