// A wall of the tests' own: the small tables' 1000 hit points, no parts, its ability controller beside it.
#pragma once

#include "../../config/table_fixture.h"
#include "battle/combat/damage_info.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_animation_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/core/node.h"

namespace emberwall::testing {

class WallFixture {
 protected:
  explicit WallFixture(float increase = 0, float reduction = 0) : tables_("small") {
    ember::Node& scene = tables_.Engine().CreateScene("SceneGamePlay");
    ember::Node& node = scene.AddChild("Wall");
    abilities_ = &node.AddComponent<PlayerWallAbilityController>();
    wall_ = &node.AddComponent<PlayerWallController>();
    wall_->abilityController = abilities_;
    look_ = &node.AddComponent<PlayerWallAnimationController>();
    wall_->animationController = look_;
    wall_->artifactIncreasePercent = increase;
    wall_->artifactReductionPercent = reduction;
    wall_->OnInit(EGamePlayMode::Campaign);
  }

  double Hp() const { return wall_->currentWallHp.Value().ToDouble(); }
  double Max() const { return wall_->maxWallHp.Value().ToDouble(); }
  void Hit(float damage) { wall_->TakeDamage(DamageInfo(damage, {0, -3}, false)); }
  // Frames of 0.1 s until `seconds` of game time have passed.
  void RunFor(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += 0.1) tables_.Engine().Frame(0.1);
  }

  TableFixture tables_;
  PlayerWallController* wall_ = nullptr;
  PlayerWallAbilityController* abilities_ = nullptr;
  PlayerWallAnimationController* look_ = nullptr;
};

}  // namespace emberwall::testing
