/*
 * Hands each entry's parameter modifiers to the caster's ability of that name. Entries are
 * independent: one that cannot be applied is skipped and the rest still go on.
 */
#include "battle/enemies/abilities/ability_modifier_data.h"

#include "battle/abilities/ability_caster.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "engine/core/error.h"
#include "presentation/ui_custom_text.h"  // completes the text type of every behaviour's fields

namespace emberwall {

int ApplyAbilityModifierDatas(const AbilityCaster* caster, const std::vector<AbilityModifierData>& datas,
                              const std::string& sourceId, const char* who) {
  if (!caster) return 0;
  int applied = 0;
  for (const AbilityModifierData& data : datas) {
    if (data.targetAbilityName.empty()) continue;
    // The cast also gives null for an ability that is not an enemy's, so that case logs the same
    // warning as a missing name.
    auto* ability = dynamic_cast<EnemyActiveAbilityBase*>(caster->GetAbility(data.targetAbilityName));
    if (!ability) {
      ember::LogWarning(std::string("[") + who + "] Cannot find ability : " + data.targetAbilityName);
      continue;
    }
    if (data.modifiers.empty()) continue;
    std::vector<StatBlockModifier<AbilityParam>> modifiers;
    modifiers.reserve(data.modifiers.size());
    for (const AbilityParamModifier& row : data.modifiers)
      modifiers.push_back({row.type, row.kind, row.value});
    // The source differs for each ability: "rage" on "dash" becomes "rage_dash", and a removal by
    // source must name that whole string.
    ability->AddDataModifier(modifiers, sourceId + "_" + data.targetAbilityName);
    ++applied;
  }
  return applied;
}

}  // namespace emberwall
