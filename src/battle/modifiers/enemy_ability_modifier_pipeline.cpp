/*
 * Holds one function-local list, built on first use, and walks it for an enemy in registration
 * order, so a provider registered twice acts twice.
 */
#include "battle/modifiers/enemy_ability_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IEnemyAbilityModifierProvider>& List() {
  static ProviderList<IEnemyAbilityModifierProvider> _providers(ProviderRules::kAppend);
  return _providers;
}
}  // namespace

void EnemyAbilityModifierPipeline::Register(std::shared_ptr<IEnemyAbilityModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool EnemyAbilityModifierPipeline::Unregister(const IEnemyAbilityModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t EnemyAbilityModifierPipeline::Count() { return List().Count(); }

void EnemyAbilityModifierPipeline::Modify(EnemyControllerBase& enemy) {
  List().Run([&](IEnemyAbilityModifierProvider& provider) {
    // CanApply is asked right before each Modify, so it sees what earlier providers did to the
    // enemy; a refusal skips only that provider.
    if (provider.CanApply(enemy)) provider.Modify(enemy);
    return true;
  });
}

}  // namespace emberwall
