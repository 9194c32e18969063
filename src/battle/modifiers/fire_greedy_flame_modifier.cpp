/*
 * Replaces the coin reward of an elemental kill in the tower. Modify collects the facts from the
 * running game, and Apply decides from them alone, so the rule can be run without a live game.
 */
#include "battle/modifiers/fire_greedy_flame_modifier.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"

namespace emberwall {

void FireGreedyFlameModifier::Apply(EnemyInGameRewardContext& reward_ctx,
                                    const EnemyInGameSlainContext& slain_ctx, bool in_tower,
                                    bool enemy_hit_wall) const {
  if (!in_tower || !slain_ctx.IsKilledByElement(_elementType)) return;
  reward_ctx.overrideReward = true;
  // The penalty replaces the base reward and is not taken off it. With base 10, bonus 2.5 and
  // penalty 1.5, a kill pays 12, or 1 if the enemy had hit the wall.
  const float pays =
      enemy_hit_wall ? _damagedWallPenalty : static_cast<float>(reward_ctx.baseReward) + _fireSlainBonus;
  reward_ctx.bonusReward = static_cast<int>(pays);
}

void FireGreedyFlameModifier::Modify(EnemyInGameRewardContext& reward_ctx,
                                     const EnemyInGameSlainContext& slain_ctx) {
  const GameManager* game = GameManager::Find();
  const bool in_tower = game && game->GamePlayMode() == EGamePlayMode::InfinityTower;
  InfinityTowerManager* tower = in_tower ? InfinityTowerManager::Find() : nullptr;
  // Without a tower or a tracker the enemy counts as never having hit the wall.
  InfinityTowerDamagedWallTracker* tracker = tower ? tower->DamagedWallTracker() : nullptr;
  Apply(reward_ctx, slain_ctx, in_tower, tracker && tracker->HasEnemyDamagedWall(reward_ctx.enemy.Get()));
}

}  // namespace emberwall
