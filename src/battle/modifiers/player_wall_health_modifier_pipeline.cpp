#include "battle/modifiers/player_wall_health_modifier_pipeline.h"

#include "battle/combat/damage_info.h"
#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IPlayerWallHealthModifierProvider>& List() {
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

void PlayerWallHealthModifierPipeline::Modify(PlayerWallController& wall, DamageInfo& damage_info) {
  if (List().Count() == 0) return;
  List().Run([&](IPlayerWallHealthModifierProvider& provider) {
    provider.Modify(wall, damage_info);
    return true;
  });
  damage_info.damage = DamageInfo::AtLeastOne(damage_info.damage);
}

}  // namespace emberwall
