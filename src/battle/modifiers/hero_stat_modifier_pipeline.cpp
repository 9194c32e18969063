/*
 * Runs the hero-stat providers at two moments over one shared list, sorted and without duplicates:
 * PreModify adds records before the stats are computed, PostModify adjusts the results.
 */
#include "battle/modifiers/hero_stat_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IHeroStatModifierProvider>& List() {
  static ProviderList<IHeroStatModifierProvider> _providers(ProviderRules::kSortedUnique);
  return _providers;
}
}  // namespace

void HeroStatModifierPipeline::Register(std::shared_ptr<IHeroStatModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool HeroStatModifierPipeline::Unregister(const IHeroStatModifierProvider* provider) {
  const bool removed = List().Unregister(provider);
  // SetPriority can change a provider's priority while it is listed, so the order is restored
  // here, even when nothing was removed.
  List().Sort();
  return removed;
}

std::size_t HeroStatModifierPipeline::Count() { return List().Count(); }

void HeroStatModifierPipeline::PreModify(HeroBase& hero, ModifyStatDataList& base_stats) {
  List().Run([&](IHeroStatModifierProvider& provider) {
    // Returning true goes on to the next provider; false would end the walk for this hero.
    if (!provider.CanApply(hero)) return true;
    for (std::shared_ptr<ModifyStatData>& mod : provider.GetStatModifiers())
      base_stats.push_back(std::move(mod));
    return true;
  });
}

void HeroStatModifierPipeline::PostModify(HeroBase& hero, HeroBasicStatModifier& stat_modifier) {
  List().Run([&](IHeroStatModifierProvider& provider) {
    // CanApply is asked afresh, so a provider whose answer depends on the hero's state may be
    // refused in PreModify and accepted here.
    if (provider.CanApply(hero)) provider.PostModifyStat(hero, stat_modifier);
    return true;
  });
}

}  // namespace emberwall
