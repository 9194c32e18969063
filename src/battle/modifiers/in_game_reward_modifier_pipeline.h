// The coin reward of a kill. Modifiers run in ascending priority on the reward by reference; the walk stops
// right after a modifier that leaves overrideReward set. The payer then pays FinalReward.
#pragma once

#include <memory>

#include "battle/combat/enemy_in_game_reward_context.h"
#include "battle/combat/enemy_in_game_slain_context.h"

namespace emberwall {

class IInGameRewardModifier {
 public:
  virtual ~IInGameRewardModifier() = default;
  virtual int Priority() const = 0;
  virtual void Modify(EnemyInGameRewardContext& reward_ctx, const EnemyInGameSlainContext& slain_ctx) = 0;
};

class InGameRewardModifierPipeline {
 public:
  // Refuses a modifier already listed.
  static void Register(std::shared_ptr<IInGameRewardModifier> modifier);
  static bool Unregister(const IInGameRewardModifier* modifier);
  static void Execute(EnemyInGameRewardContext& reward_ctx, const EnemyInGameSlainContext& slain_ctx);
  static std::size_t Count();
};

}  // namespace emberwall
