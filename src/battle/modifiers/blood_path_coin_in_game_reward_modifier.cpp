#include "battle/modifiers/blood_path_coin_in_game_reward_modifier.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/flow/modes/blood_path_manager.h"

namespace emberwall {

void BloodPathCoinInGameRewardModifier::Apply(EnemyInGameRewardContext& reward_ctx, bool in_blood_path,
                                              const std::function<int(int)>& coin_per_kill) {
  if (!in_blood_path) return;
  // The base alone passes the rule: the bonus is added by FinalReward, so it is paid once, and a debuff
  // larger than the enemy's coins leaves nothing rather than a debt.
  reward_ctx.baseReward = std::max(0, coin_per_kill(reward_ctx.baseReward));
}

void BloodPathCoinInGameRewardModifier::Modify(EnemyInGameRewardContext& reward_ctx,
                                               const EnemyInGameSlainContext& slain_ctx) {
  const GameManager* game = GameManager::Find();
  BloodPathManager* path = BloodPathManager::Find();
  const bool in_blood_path = game && game->GamePlayMode() == EGamePlayMode::BloodPath && path;
  Apply(reward_ctx, in_blood_path,
        [path](int coins) { return path->ApplyIntStat(EStatKey::CoinPerKill, coins); });
}

}  // namespace emberwall
