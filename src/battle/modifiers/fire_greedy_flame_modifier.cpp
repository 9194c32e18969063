#include "battle/modifiers/fire_greedy_flame_modifier.h"

namespace emberwall {

void FireGreedyFlameModifier::Apply(EnemyInGameRewardContext& reward_ctx,
                                    const EnemyInGameSlainContext& slain_ctx, bool in_tower,
                                    bool enemy_hit_wall) const {
  if (!in_tower || !slain_ctx.IsKilledByElement(_elementType)) return;
  reward_ctx.overrideReward = true;
  const float pays =
      enemy_hit_wall ? _damagedWallPenalty : static_cast<float>(reward_ctx.baseReward) + _fireSlainBonus;
  reward_ctx.bonusReward = static_cast<int>(pays);
}

void FireGreedyFlameModifier::Modify(EnemyInGameRewardContext& reward_ctx,
                                     const EnemyInGameSlainContext& slain_ctx) {
  // TODO(infinity-tower): the tower's mode test and its damaged-wall tracker; until the tower runs, no kill
  // is in it and the rule leaves rewards alone.
  Apply(reward_ctx, slain_ctx, false, false);
}

}  // namespace emberwall
