/*
 * Passes the refund of a sale through one shared list of providers sorted by priority, each
 * changing the amount the one before it left.
 */
#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<ILegionSoldResourceModifierProvider>& List() {
  static ProviderList<ILegionSoldResourceModifierProvider> _providers(ProviderRules::kSorted);
  return _providers;
}
}  // namespace

void LegionSoldResourceModifierPipeline::Register(
    std::shared_ptr<ILegionSoldResourceModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool LegionSoldResourceModifierPipeline::Unregister(const ILegionSoldResourceModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t LegionSoldResourceModifierPipeline::Count() { return List().Count(); }

void LegionSoldResourceModifierPipeline::Modify(InGameResource& resource) {
  List().Run([&](ILegionSoldResourceModifierProvider& provider) {
    // Changes compound: two providers that each double the amount turn a refund of 50 into 100,
    // then 200. A second Modify on the same resource would apply them all again.
    provider.Modify(resource);
    return true;
  });
}

}  // namespace emberwall
