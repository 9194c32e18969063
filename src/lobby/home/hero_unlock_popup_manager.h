// The pop-up of a newly unlocked hero.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(hero-unlock): declared with neutral answers until it is built.
class HeroUnlockPopupManager : public Singleton<HeroUnlockPopupManager> {
  DESCRIBE(HeroUnlockPopupManager, ember::Component)
};

}  // namespace emberwall
