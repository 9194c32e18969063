// A wall of the tests' own: the small tables' 1000 hit points, no parts, its ability controller beside it.
// Given talents, the player has learned those nodes of the small talent table and the run has loaded them.
#pragma once

#include <memory>
#include <vector>

#include "../../config/table_fixture.h"
#include "battle/combat/damage_info.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_animation_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/core/node.h"
#include "player/fortress_wall_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

// Node ids of the small talent table.
struct WallTalents {
  std::vector<int> minor;  // 1 Durability 50.7, 2 Fortify 12
  std::vector<int> major;  // 101 Courage, 102 Invulnerable, 103 Triumph, 104 Minefield
};

class WallFixture {
 protected:
  explicit WallFixture(float increase = 0, float reduction = 0) : tables_("small") {
    Build(increase, reduction);
  }
  explicit WallFixture(const WallTalents& talents) : tables_("small") {
    UserDataManager& users = tables_.PlaceService<UserDataManager>();
    users.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto data = std::make_shared<UserData>();
    data->Initialize();
    for (int id : talents.minor)
      data->FortressWallData->minorNodes.push_back(std::make_shared<FortressWallNodeData>(id));
    for (int id : talents.major)
      data->FortressWallData->majorNodes.push_back(std::make_shared<FortressWallNodeData>(id));
    users.SetData(data);
    scene_ = &tables_.Engine().CreateScene("SceneGamePlay");
    PlaceRunManagers(*scene_);
    InGameFortressWallManager::Ins().Init();
    Build(0, 0);
  }

  double Hp() const { return wall_->currentWallHp.Value().ToDouble(); }
  double Max() const { return wall_->maxWallHp.Value().ToDouble(); }
  void Hit(float damage) { wall_->TakeDamage(DamageInfo(damage, {0, -3}, false)); }
  // Frames of 0.1 s until `seconds` of game time have passed.
  void RunFor(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += 0.1) tables_.Engine().Frame(0.1);
  }

  TableFixture tables_;
  ember::Node* scene_ = nullptr;
  PlayerWallController* wall_ = nullptr;
  PlayerWallAbilityController* abilities_ = nullptr;
  PlayerWallAnimationController* look_ = nullptr;

  // A new wall on the field, reading the talents the run has loaded.
  void Build(float increase, float reduction) {
    if (!scene_) {
      scene_ = &tables_.Engine().CreateScene("SceneGamePlay");
      PlaceRunManagers(*scene_);
    }
    ember::Node& node = scene_->AddChild("Wall");
    abilities_ = &node.AddComponent<PlayerWallAbilityController>();
    wall_ = &node.AddComponent<PlayerWallController>();
    wall_->abilityController = abilities_;
    look_ = &node.AddComponent<PlayerWallAnimationController>();
    wall_->animationController = look_;
    wall_->artifactIncreasePercent = increase;
    wall_->artifactReductionPercent = reduction;
    wall_->OnInit(EGamePlayMode::Campaign);
  }
};

}  // namespace emberwall::testing
