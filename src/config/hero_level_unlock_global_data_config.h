// What each hero's levels and stars grant, and the star grants shared by tier and element.
#pragma once

#include <string>
#include <vector>

#include "config/global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "config/shared_enums.h"

namespace emberwall {

struct HeroLevelUnlockDataConfig {
  std::string id;  // hero id
  LevelUnlockBehaviourList levelUnlockBehaviours;
  DESCRIBE(HeroLevelUnlockDataConfig, void, id, levelUnlockBehaviours)
};

struct HeroStarUnlockByElementDataConfig {
  ElementType elementType = ElementType::None;
  LevelUnlockBehaviourList levelUnlockBehaviours;
  DESCRIBE(HeroStarUnlockByElementDataConfig, void, elementType, levelUnlockBehaviours)
};

struct HeroStarUnlockByTypeDataConfig {
  HeroTier heroTier = HeroTier::Common;
  std::vector<HeroStarUnlockByElementDataConfig> elementConfigs;
  DESCRIBE(HeroStarUnlockByTypeDataConfig, void, heroTier, elementConfigs)
};

class HeroLevelUnlockGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroLevelUnlockGlobalDataConfig"; }

  const HeroLevelUnlockDataConfig* GetHeroLevelUnlockDataConfig(const std::string& id) const;
  const HeroLevelUnlockDataConfig* GetHeroStarUnlockDataConfig(const std::string& id) const;
  const HeroStarUnlockByElementDataConfig* GetHeroStarUnlockDataConfig(ElementType element_type,
                                                                       HeroTier hero_tier) const;
  // The ability template of that id, by name; empty when none.
  std::string GetHeroActiveAbility(const std::string& id) const;

  std::vector<HeroLevelUnlockDataConfig> heroLevelUnlockDataConfigs;
  std::vector<HeroLevelUnlockDataConfig> heroStarUnlockDataConfigs;
  std::vector<HeroStarUnlockByTypeDataConfig> heroStarUnlockByTypeDataConfigs;
  std::vector<std::string> heroActiveAbilities;  // ability templates, by template name (= ability id)

  DESCRIBE(HeroLevelUnlockGlobalDataConfig, void, heroLevelUnlockDataConfigs, heroStarUnlockDataConfigs,
           heroStarUnlockByTypeDataConfigs, heroActiveAbilities)
};

}  // namespace emberwall
