/*
 * Works out the sell button's state by passing one flag through a shared list of providers, sorted
 * by priority.
 */
#include "battle/modifiers/legion_sold_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<ILegionSoldModifierProvider>& List() {
  static ProviderList<ILegionSoldModifierProvider> _providers(ProviderRules::kSorted);
  return _providers;
}
}  // namespace

void LegionSoldModifierPipeline::Register(std::shared_ptr<ILegionSoldModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool LegionSoldModifierPipeline::Unregister(const ILegionSoldModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t LegionSoldModifierPipeline::Count() { return List().Count(); }

bool LegionSoldModifierPipeline::Modify(bool sell_enabled) {
  List().Run([&](ILegionSoldModifierProvider& provider) {
    // The lambda holds the by-value parameter by reference, so each provider sees the previous
    // answer and the last one wins. With no providers the caller's value comes back unchanged.
    provider.Modify(sell_enabled);
    return true;
  });
  return sell_enabled;
}

}  // namespace emberwall
