/*
 * Finds what a hero's levels and stars grant by scanning the table's lists in order, where the
 * first match wins. Grants are kept per hero id or shared by tier and element. The pointers
 * returned lead into those lists, so they hold only while the lists stay unchanged.
 */
#include "config/hero_level_unlock_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(HeroLevelUnlockConfig, HeroLevelUnlockGlobalDataConfig, "HeroLevelUnlockGlobalDataConfig",
            AtStart, 19)

namespace {
const HeroLevelUnlockDataConfig* ById(const std::vector<HeroLevelUnlockDataConfig>& rows,
                                      const std::string& id) {
  for (const HeroLevelUnlockDataConfig& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
}  // namespace

const HeroLevelUnlockDataConfig* HeroLevelUnlockGlobalDataConfig::GetHeroLevelUnlockDataConfig(
    const std::string& id) const {
  return ById(heroLevelUnlockDataConfigs, id);
}

const HeroLevelUnlockDataConfig* HeroLevelUnlockGlobalDataConfig::GetHeroStarUnlockDataConfig(
    const std::string& id) const {
  return ById(heroStarUnlockDataConfigs, id);
}

const HeroStarUnlockByElementDataConfig* HeroLevelUnlockGlobalDataConfig::GetHeroStarUnlockDataConfig(
    ElementType element_type, HeroTier hero_tier) const {
  for (const HeroStarUnlockByTypeDataConfig& row : heroStarUnlockByTypeDataConfigs) {
    if (row.heroTier != hero_tier) continue;
    for (const HeroStarUnlockByElementDataConfig& element : row.elementConfigs) {
      if (element.elementType == element_type) return &element;
    }
    // The first row of the tier decides: if it lacks the element, later rows are not tried.
    return nullptr;
  }
  return nullptr;
}

// In effect a membership test, since a match returns the same text as the id passed in.
std::string HeroLevelUnlockGlobalDataConfig::GetHeroActiveAbility(const std::string& id) const {
  for (const std::string& ability : heroActiveAbilities) {
    if (ability == id) return ability;
  }
  return {};
}

}  // namespace emberwall
