// The buffs that act on the run's heroes.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-hero-buffs): declared with neutral answers until it is built.
class HeroBuffManager : public Singleton<HeroBuffManager> {
  DESCRIBE(HeroBuffManager, ember::Component)
};

}  // namespace emberwall
