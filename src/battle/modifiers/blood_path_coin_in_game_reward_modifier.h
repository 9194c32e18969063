// The blood path's kill reward: its stat changes for coins per kill act on the enemy's own coins, and the
// card bonus is paid on top, once. A kill never takes coins away.
#pragma once

#include <functional>

#include "battle/modifiers/in_game_reward_modifier_pipeline.h"

namespace emberwall {

class BloodPathCoinInGameRewardModifier final : public IInGameRewardModifier {
 public:
  int Priority() const override { return 1000; }
  void Modify(EnemyInGameRewardContext& reward_ctx, const EnemyInGameSlainContext& slain_ctx) override;

  // The rule, given whether the run is on the blood path and its coins-per-kill rule.
  static void Apply(EnemyInGameRewardContext& reward_ctx, bool in_blood_path,
                    const std::function<int(int)>& coin_per_kill);
};

}  // namespace emberwall
