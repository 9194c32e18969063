// Told each time the wallet adds experience to the profile: while the lobby shows, it runs its level-up step
// at once; experience earned in a run waits for the lobby that follows.
#pragma once

#include "foundation/provided.h"

namespace emberwall {

struct ProfileExpAddedTag;
using ProfileExpAdded = Provided<ProfileExpAddedTag, void>;

}  // namespace emberwall
