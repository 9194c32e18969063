/*
 * Folds the multipliers of the listed providers into one factor, read afresh from each provider on
 * every call, so nothing is cached between calls.
 */
#include "battle/modifiers/player_wall_max_hp_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IPlayerWallMaxHpModifierProvider>& List() {
  static ProviderList<IPlayerWallMaxHpModifierProvider> _providers(ProviderRules::kSortedUnique);
  return _providers;
}
}  // namespace

void PlayerWallMaxHpModifierPipeline::Register(std::shared_ptr<IPlayerWallMaxHpModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool PlayerWallMaxHpModifierPipeline::Unregister(const IPlayerWallMaxHpModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t PlayerWallMaxHpModifierPipeline::Count() { return List().Count(); }

float PlayerWallMaxHpModifierPipeline::CalculateFinalMultiplier() {
  // Starting from 1 keeps an empty list neutral. Providers of 1.5 and 0.5 give 0.75, not the 1.0
  // that adding their changes would give.
  float multiplier = 1;
  List().Run([&](IPlayerWallMaxHpModifierProvider& provider) {
    multiplier *= provider.GetMultiplier();
    return true;
  });
  return multiplier;
}

}  // namespace emberwall
