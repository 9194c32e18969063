// The run's roster: the heroes on the board, summoning, merging and selling.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace emberwall {

class HeroBase;

class HeroManager : public Singleton<HeroManager> {
 public:
  // The first summoned hero with that id, or null.
  // TODO(run-roster): the roster's summoned heroes; until then no hit names a hero on the board.
  HeroBase* FindSummonedHero(const std::string& heroId) const { return nullptr; }

  DESCRIBE(HeroManager, ember::Component)
};

}  // namespace emberwall
