// The run's heroes on the board: summons, merges, sales and mythics.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-roster): declared with neutral answers until it is built.
class HeroManager : public Singleton<HeroManager> {
 public:
  int MythicSummonedCount() const { return 0; }

  DESCRIBE(HeroManager, ember::Component)
};

}  // namespace emberwall
