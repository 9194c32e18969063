// The record a transforming boss carries on its template: the id of one of its own abilities and the
// parameter modifiers that the transformation adds to it. The old man and Lothrian both strengthen their
// other abilities this way.
#pragma once

#include <string>
#include <vector>

#include "battle/enemies/enemy_ability_behaviours.h"

namespace emberwall {

class AbilityCaster;

struct AbilityModifierData {
  std::string targetAbilityName;  // an abilityID of the same caster
  std::vector<AbilityParamModifier> modifiers;
  DESCRIBE(AbilityModifierData, void, targetAbilityName, modifiers)
};

// For each entry with a target name: the first enemy ability of the caster with that id gets the entry's
// modifiers under `sourceId` + "_" + the name. A missing ability is logged with `who`. Returns how many
// entries were applied.
int ApplyAbilityModifierDatas(const AbilityCaster* caster, const std::vector<AbilityModifierData>& datas,
                              const std::string& sourceId, const char* who);

}  // namespace emberwall
