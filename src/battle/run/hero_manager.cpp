#include "battle/run/hero_manager.h"

namespace emberwall {

// TODO(hero-roster): count the summoned heroes of the tier.
bool HeroManager::HasHeroesWithTier(HeroTier, int) const { return false; }

}  // namespace emberwall
