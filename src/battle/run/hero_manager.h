// The run's roster: every hero summoned onto the board, by cell and by id.
#pragma once

#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroManager : public Singleton<HeroManager> {
 public:
  // At least `count` heroes of the tier stand on the board.
  virtual bool HasHeroesWithTier(HeroTier tier, int count) const;

  DESCRIBE(HeroManager, ember::Component)
};

}  // namespace emberwall
