// A hero node with the components a hero template gives it (no figure, no abilities), for fixtures that
// build heroes in code.
#pragma once

#include "battle/enemies/move_component.h"
#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"
#include "engine/core/node.h"

namespace emberwall::testing {

// Adds the parts to `node`, the hero last, and returns the hero, not yet initialised.
inline HeroBase& AddHeroParts(ember::Node& node) {
  node.AddComponent<MoveByWalkComponent>();
  node.AddComponent<HeroBasicStatModifier>();
  node.AddComponent<HeroAbilityCaster>();
  node.AddComponent<HeroAnimationController>();
  node.AddComponent<HeroStatusApplier>();
  node.AddComponent<HeroAbilityUnlockChecker>();
  return node.AddComponent<HeroBase>();
}

}  // namespace emberwall::testing
