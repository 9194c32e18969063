// What a new player starts with: heroes (each at level 1, star 0), a favourite mythic hero, a wallet and the
// lobby features open from the first minute.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/feature_unlock.h"
#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;

class UserGlobalDataConfig final : public GlobalDataConfig {
 public:
  int cappingEnergy = 0;  // not read: the general table holds the cap
  std::vector<std::string> heroesUnlockedIds;
  std::string favoriteMythicHeroId;
  GameResourceList startingResources;
  std::vector<EFeatureUnlock> startingFeatures;

  std::string_view SheetLoadName() const override { return "UserGlobalDataConfig"; }

  // How many starting heroes `is_mythic` says are mythic; the hero table answers it in the game.
  template <typename IsMythic>
  int GetStaringMythicHeroAmount(IsMythic&& is_mythic) const {
    int count = 0;
    for (const std::string& id : heroesUnlockedIds) count += is_mythic(id) ? 1 : 0;
    return count;
  }

  DESCRIBE(UserGlobalDataConfig, void, cappingEnergy, heroesUnlockedIds, favoriteMythicHeroId,
           startingResources, startingFeatures)
};

}  // namespace emberwall
