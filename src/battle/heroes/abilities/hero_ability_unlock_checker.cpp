/*
 * Finds a hero's unlock rows and applies each listed behaviour that IsUnlocked accepts for the
 * hero's level or star. Setup drops the rows of any earlier hero, gets the table through Table()
 * and passes each row's list to ApplyReached. The template source and the override table are
 * shared by all checkers.
 */
#include "battle/heroes/abilities/hero_ability_unlock_checker.h"

#include "battle/heroes/abilities/level_unlock_behaviours.h"
#include "battle/heroes/hero_base.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"

namespace emberwall {

namespace {
// Both pointers are borrowed: whoever sets them must keep the objects alive while checkers use
// them.
ember::Templates* g_templates = nullptr;
const HeroLevelUnlockGlobalDataConfig* g_table = nullptr;

void ApplyReached(const LevelUnlockBehaviourList& behaviours, int reached, HeroBase& hero) {
  // Over a copy: a behaviour may reach back into the table's owner.
  const LevelUnlockBehaviourList listed = behaviours;
  for (const auto& behaviour : listed) {
    if (behaviour && IsUnlocked(*behaviour, reached)) ApplyUnlockBehaviour(*behaviour, hero);
  }
}
}  // namespace

void HeroAbilityUnlockChecker::UseTemplates(ember::Templates* templates) { g_templates = templates; }
ember::Templates* HeroAbilityUnlockChecker::AbilityTemplates() { return g_templates; }
void HeroAbilityUnlockChecker::UseTable(const HeroLevelUnlockGlobalDataConfig* table) { g_table = table; }

const HeroLevelUnlockGlobalDataConfig* HeroAbilityUnlockChecker::Table() {
  if (g_table) return g_table;
  return GlobalDataConfigLoader::Ins().HeroLevelUnlockConfig();
}

void HeroAbilityUnlockChecker::Setup(HeroBase* hero) {
  owner = hero;
  // Cleared ahead of the early return, so a null hero or a missing table leaves no row from a
  // previous set-up.
  heroLevelUnlockDataConfig = nullptr;
  heroStarUnlockDataConfig = nullptr;
  heroStarUnlockByElementDataConfig = nullptr;
  const HeroLevelUnlockGlobalDataConfig* table = Table();
  if (!hero || !table) return;
  heroLevelUnlockDataConfig = table->GetHeroLevelUnlockDataConfig(hero->Id());
  if (heroLevelUnlockDataConfig)
    ApplyReached(heroLevelUnlockDataConfig->levelUnlockBehaviours, hero->Level(), *hero);
  heroStarUnlockDataConfig = table->GetHeroStarUnlockDataConfig(hero->Id());
  if (heroStarUnlockDataConfig)
    ApplyReached(heroStarUnlockDataConfig->levelUnlockBehaviours, hero->Star(), *hero);
  const HeroBasicStatDataConfig* row = hero->StatRow();
  // Tier and element come from the stat row, so without it the third lookup has no key; the first
  // two steps have already been applied.
  if (!row) return;
  heroStarUnlockByElementDataConfig = table->GetHeroStarUnlockDataConfig(row->element, row->tier);
  if (heroStarUnlockByElementDataConfig) {
    ApplyReached(heroStarUnlockByElementDataConfig->levelUnlockBehaviours, hero->Star(), *hero);
  }
}

}  // namespace emberwall
