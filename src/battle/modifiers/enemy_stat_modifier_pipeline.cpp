/*
 * Gathers extra stat modifiers for an enemy from one shared list of providers, sorted by priority
 * and without duplicates. Records are only appended to the caller's list, so what was there before
 * stays in front.
 */
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IEnemyStatModifierProvider>& List() {
  static ProviderList<IEnemyStatModifierProvider> _providers(ProviderRules::kSortedUnique);
  return _providers;
}
}  // namespace

void EnemyStatModifierPipeline::Register(std::shared_ptr<IEnemyStatModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool EnemyStatModifierPipeline::Unregister(const IEnemyStatModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t EnemyStatModifierPipeline::Count() { return List().Count(); }

void EnemyStatModifierPipeline::Modify(EnemyControllerBase& enemy, ModifyStatDataList& base_stats) {
  List().Run([&](IEnemyStatModifierProvider& provider) {
    if (!provider.CanApply(enemy)) return true;
    // The moves pass on the pointers, not the records: a provider that keeps its own pointer still
    // shares the record with the enemy's list.
    for (std::shared_ptr<ModifyStatData>& mod : provider.GetStatModifiers())
      base_stats.push_back(std::move(mod));
    return true;
  });
}

}  // namespace emberwall
