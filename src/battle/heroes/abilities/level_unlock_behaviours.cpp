/*
 * Turns a row of the unlock table into a change on a hero. ApplyUnlockBehaviour lets a behaviour
 * that implements the hero interface apply itself, and handles the two ability-record kinds here
 * through the hero's caster. Neither it nor ApplyTo looks at the level, so a caller must ask
 * IsUnlocked first.
 */
#include "battle/heroes/abilities/level_unlock_behaviours.h"

#include <cmath>

#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "engine/data/templates.h"

namespace emberwall {

// 0.15 becomes 15, -0.2 becomes -20 and 1 becomes 100, while 1.5 stays 1.5. One percent therefore
// has to be written as 0.01.
float NormalizePercentValue(float value) { return std::abs(value) <= 1 ? value * 100 : value; }

bool IsUnlocked(const LevelUnlockBehaviour& behaviour, int heroLevel) { return heroLevel >= behaviour.level; }

void ApplyUnlockBehaviour(const LevelUnlockBehaviour& behaviour, HeroBase& hero) {
  // The table's base type and the hero interface are unrelated classes, so the interface can be
  // found only by a dynamic cast across the object.
  if (const auto* own = dynamic_cast<const IHeroUnlockBehaviour*>(&behaviour)) {
    own->ApplyTo(hero);
    return;
  }
  HeroAbilityCaster* caster = hero.AbilityCaster();
  if (!caster) return;
  if (const auto* replace = dynamic_cast<const ModifyDataAbilityHeroBehaviour*>(&behaviour)) {
    if (HeroActiveAbilityBase* ability = caster->GetAbility(replace->abilityName)) {
      ability->ModifyData(replace->abilityData);
    }
  } else if (const auto* add = dynamic_cast<const AddDataAbilityHeroBehaviour*>(&behaviour)) {
    HeroActiveAbilityBase* ability = caster->GetAbility(add->abilityName);
    if (ability && add->abilityData) ability->AddData(*add->abilityData);
  }
}

void HeroStatUnlockBehaviour::ApplyTo(HeroBase& hero) const {
  if (HeroBasicStatModifier* stats = hero.StatModifier())
    stats->AddModifyStatData(Stat(), Manner(), Amount());
}

void UnlockAbilityHeroBehaviour::ApplyTo(HeroBase& hero) const {
  const HeroLevelUnlockGlobalDataConfig* table = HeroAbilityUnlockChecker::Table();
  ember::Templates* templates = HeroAbilityUnlockChecker::AbilityTemplates();
  HeroAbilityCaster* caster = hero.AbilityCaster();
  if (!table || !templates || !caster) return;
  const std::string name = table->GetHeroActiveAbility(abilityName);
  // An empty name means there is no template to build, and nothing is granted.
  if (name.empty()) return;
  // Built at the hero's position: a granted ability keeps its world placement under the caster.
  ember::Node& parent = hero.GetNode();
  ember::Node& copy =
      templates->Instantiate(std::string(HeroAbilityUnlockChecker::kTemplateFolder) + name, parent);
  copy.SetPosition({0, 0});
  auto* ability = copy.GetComponent<HeroActiveAbilityBase>();
  // The copy already hangs under the hero, so one without an ability component is destroyed rather
  // than left there.
  if (!ability) {
    copy.Destroy();
    return;
  }
  // The caster takes the ability first, Setup then gives it its owner, and the record goes in
  // last, to an ability that is already set up.
  caster->AcquireAbility(ability);
  ability->Setup(&hero);
  ability->ModifyData(abilityData);
}

}  // namespace emberwall
