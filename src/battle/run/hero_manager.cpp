#include "battle/run/hero_manager.h"

namespace emberwall {

// TODO(hero-roster): count the summoned heroes of the tier.
bool HeroManager::HasHeroesWithTier(HeroTier, int) const { return false; }

// TODO(hero-roster): the first summoned hero with that id; until then no hit names a hero on the board.
HeroBase* HeroManager::FindSummonedHero(const std::string&) const { return nullptr; }

}  // namespace emberwall
