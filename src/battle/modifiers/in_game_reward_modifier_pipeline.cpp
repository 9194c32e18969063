/*
 * Lets modifiers rewrite a kill's reward in turn, over one shared list sorted by priority and
 * without duplicates, until one of them claims the reward.
 */
#include "battle/modifiers/in_game_reward_modifier_pipeline.h"

#include "battle/modifiers/provider_list.h"

namespace emberwall {

namespace {
ProviderList<IInGameRewardModifier>& List() {
  static ProviderList<IInGameRewardModifier> _modifiers(ProviderRules::kSortedUnique);
  return _modifiers;
}
}  // namespace

void InGameRewardModifierPipeline::Register(std::shared_ptr<IInGameRewardModifier> provider) {
  List().Register(std::move(provider));
}

bool InGameRewardModifierPipeline::Unregister(const IInGameRewardModifier* provider) {
  return List().Unregister(provider);
}

std::size_t InGameRewardModifierPipeline::Count() { return List().Count(); }

void InGameRewardModifierPipeline::Execute(EnemyInGameRewardContext& reward_ctx,
                                           const EnemyInGameSlainContext& slain_ctx) {
  List().Run([&](IInGameRewardModifier& modifier) {
    modifier.Modify(reward_ctx, slain_ctx);
    // The flag is read after Modify, so a context that arrives with it already set still passes
    // through the first modifier before the walk stops.
    return !reward_ctx.overrideReward;
  });
}

}  // namespace emberwall
