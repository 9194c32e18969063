// The run's roster: every hero summoned onto the board, by cell and by id.
#pragma once

#include <string>

#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroBase;

class HeroManager : public Singleton<HeroManager> {
 public:
  // At least `count` heroes of the tier stand on the board.
  virtual bool HasHeroesWithTier(HeroTier tier, int count) const;
  // The first summoned hero with that id, or null.
  virtual HeroBase* FindSummonedHero(const std::string& heroId) const;
  // TODO(hero-roster): keeps every hero from attacking, or lets them attack again.
  void ChangeAllHeroBlockState(bool blocked) {}

  DESCRIBE(HeroManager, ember::Component)
};

}  // namespace emberwall
