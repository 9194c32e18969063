// A fire trade-off's kill reward in the infinity tower: a kill by a hero of its element pays the enemy's
// coins plus a bonus, or only a small penalty amount if that enemy hit the wall during its life. It overrides
// the reward, so the walk of the reward pipeline stops after it.
#pragma once

#include "battle/modifiers/in_game_reward_modifier_pipeline.h"
#include "foundation/game_enums.h"

namespace emberwall {

class FireGreedyFlameModifier final : public IInGameRewardModifier {
 public:
  FireGreedyFlameModifier(ElementType element_type, float fire_slain_bonus, float damaged_wall_penalty)
      : _elementType(element_type),
        _fireSlainBonus(fire_slain_bonus),
        _damagedWallPenalty(damaged_wall_penalty) {}

  int Priority() const override { return 100; }
  void Modify(EnemyInGameRewardContext& reward_ctx, const EnemyInGameSlainContext& slain_ctx) override;

  // The rule itself, given whether the run is in the tower and whether the enemy hit the wall. Amounts are
  // cut toward zero.
  void Apply(EnemyInGameRewardContext& reward_ctx, const EnemyInGameSlainContext& slain_ctx, bool in_tower,
             bool enemy_hit_wall) const;

 private:
  ElementType _elementType;
  float _fireSlainBonus;
  float _damagedWallPenalty;
};

}  // namespace emberwall
