// Paying for a hero's next level or star on the hero info screen. Each call checks and pays for exactly one
// step, so a second tap pays for the step after it and never twice for one. The step is counted for the
// quests, reported, saved and announced (GameEvents::OnHeroUpgraded) before the call returns, so the screen
// plays its animation only over what is already in the save.
#pragma once

#include <string>

#include "config/game_resource.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EHeroUpgradeResult, Upgraded = 0, Locked = 1, AtMaximum = 2, NotEnough = 3)

struct HeroUpgradeOutcome {
  EHeroUpgradeResult result = EHeroUpgradeResult::Locked;
  int previous = 0;  // level or star before
  int current = 0;   // and after
  GameResourceList cost;
};

HeroUpgradeOutcome UpgradeHeroLevel(const std::string& hero_id);
HeroUpgradeOutcome UpgradeHeroStar(const std::string& hero_id);

}  // namespace emberwall
