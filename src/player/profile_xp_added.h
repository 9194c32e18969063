// Told after the wallet added experience to the profile: the lobby then offers the level-up it may pay.
#pragma once

#include "foundation/provided.h"

namespace emberwall {

struct ProfileXpAddedTag;
using ProfileXpAdded = Provided<ProfileXpAddedTag, void>;

}  // namespace emberwall
