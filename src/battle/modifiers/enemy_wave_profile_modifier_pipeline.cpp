/*
 * Passes one spawn entry through a shared list of providers sorted by priority, each of them
 * working on what the one before it left.
 */
#include "battle/modifiers/enemy_wave_profile_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IEnemyWaveProfileModifierProvider>& List() {
  static ProviderList<IEnemyWaveProfileModifierProvider> _providers(ProviderRules::kSorted);
  return _providers;
}
}  // namespace

void EnemyWaveProfileModifierPipeline::Register(std::shared_ptr<IEnemyWaveProfileModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool EnemyWaveProfileModifierPipeline::Unregister(const IEnemyWaveProfileModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t EnemyWaveProfileModifierPipeline::Count() { return List().Count(); }

void EnemyWaveProfileModifierPipeline::Modify(EnemyPoolData& pool_data) {
  List().Run([&](IEnemyWaveProfileModifierProvider& provider) {
    // There is no CanApply here: a provider that wants only some profiles must test pool_data
    // itself. The list accepts duplicates, and one listed twice changes the entry twice.
    provider.Modify(pool_data);
    return true;
  });
}

}  // namespace emberwall
