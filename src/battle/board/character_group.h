// One cell of the board: the heroes of one kind standing together, their overlays and their lock.
#pragma once

#include "foundation/cached_behaviour.h"

namespace emberwall {

class CharacterGroup : public CachedBehaviour {
 public:
  // Shows the lock while a hero of the cell is frozen, stunned or kept from attacking.
  void RefreshStatusLock();
  void EnablePreSelectBg(bool enable);

  DESCRIBE(CharacterGroup, CachedBehaviour)
};

}  // namespace emberwall
