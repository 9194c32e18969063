/*
 * Runs each hit on the wall through one shared provider list and hands back an altered copy.
 * Register and Unregister change that list, and Modify walks it, each provider starting from the
 * damage the previous one left.
 */
#include "battle/modifiers/player_wall_health_modifier_pipeline.h"

#include "battle/combat/damage_info.h"
#include "battle/modifiers/provider_list.h"
#include "foundation/big_number.h"

namespace emberwall {

namespace {
ProviderList<IPlayerWallHealthModifierProvider>& List() {
  // With kSorted the same provider may be listed twice; it then runs twice and needs two
  // Unregister calls.
  static ProviderList<IPlayerWallHealthModifierProvider> _providers(ProviderRules::kSorted);
  return _providers;
}
}  // namespace

void PlayerWallHealthModifierPipeline::Register(std::shared_ptr<IPlayerWallHealthModifierProvider> provider) {
  List().Register(std::move(provider));
}

bool PlayerWallHealthModifierPipeline::Unregister(const IPlayerWallHealthModifierProvider* provider) {
  return List().Unregister(provider);
}

std::size_t PlayerWallHealthModifierPipeline::Count() { return List().Count(); }

DamageInfo PlayerWallHealthModifierPipeline::Modify(const BigNumber& current_wall_hp, DamageInfo hit) {
  List().Run([&](IPlayerWallHealthModifierProvider& provider) {
    provider.Modify(current_wall_hp, hit);
    return true;
  });
  // Applied once, after the walk, so a provider that leaves 0 still ends as 1.
  hit.damage = DamageInfo::AtLeastOne(hit.damage);
  return hit;
}

}  // namespace emberwall
