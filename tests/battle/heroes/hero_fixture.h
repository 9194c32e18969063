// A small battlefield for hero tests: a headless engine with the tests' own hero table, and heroes built in
// code with the components a template gives them (no figure unless a test adds one).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/enemies/move_component.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/engine.h"

namespace emberwall::testing {

inline std::string HeroTables() {
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "tests/battle/heroes/tables"))
      return (dir / "tests/battle/heroes/tables").string();
  }
  return "tests/battle/heroes/tables";
}

// The run around the heroes as a test sets it: the owned artifacts, the board's tier counts, the run's
// buffs and the wall's restores.
class TestArtifacts : public InGameArtifactManager {
 public:
  std::map<EArtifactType, float> owned, addition;
  BigNumber GetArtifactOwnedValue(EArtifactType type) const override {
    auto found = owned.find(type);
    return BigNumber(found == owned.end() ? 0.f : found->second);
  }
  float GetArtifactAdditionValue(EArtifactType type) const override {
    auto found = addition.find(type);
    return found == addition.end() ? 0.f : found->second;
  }
  DESCRIBE(TestArtifacts, InGameArtifactManager)
};
class TestRoster : public HeroManager {
 public:
  std::map<HeroTier, int> onBoard;
  bool HasHeroesWithTier(HeroTier tier, int count) const override {
    auto found = onBoard.find(tier);
    return found != onBoard.end() && found->second >= count;
  }
  DESCRIBE(TestRoster, HeroManager)
};
class TestBuffs : public HeroBuffManager {
 public:
  std::vector<HeroBuffBase*> active;
  std::vector<HeroBuffBase*> ActiveBuffs() const override { return active; }
  DESCRIBE(TestBuffs, HeroBuffManager)
};
class TestWall : public PlayerWallAbilityController {
 public:
  float restoredPercent = 0;
  void RestoreHpPercent(float percent) override { restoredPercent += percent; }
  DESCRIBE(TestWall, PlayerWallAbilityController)
};

class HeroField {
 public:
  HeroField() {
    engine.CreateScene("SceneLoading");
    GlobalDataConfigLoader& loader = GlobalDataConfigLoader::Ins();
    loader.SetFolder(HeroTables());
    loader.Init();
    scene = &engine.CreateScene("SceneGamePlay");
    ember::Node& run = scene->AddChild("Run");
    artifacts = &run.AddComponent<TestArtifacts>();
    roster = &run.AddComponent<TestRoster>();
    buffs = &run.AddComponent<TestBuffs>();
    ember::Node& wall_node = scene->AddChild("Wall");
    wall = &wall_node.AddComponent<TestWall>();
    PlayerWallController& level_wall = wall_node.AddComponent<PlayerWallController>();
    level_wall.abilityController = wall;
    level = &run.AddComponent<LevelManager>();
    level->playerWall = &level_wall;
  }

  const HeroBasicStatDataConfig& Row(const std::string& id) {
    return *GlobalDataConfigLoader::Ins().HeroStatConfig()->GetBasicStatById(id);
  }

  // A hero node with the template's components, not yet initialised.
  HeroBase& Build(const std::string& name = "archer", ember::Vec2 at = {0, 0}) {
    ember::Node& node = scene->AddChild(name);
    node.SetPosition(at);
    node.AddComponent<MoveByWalkComponent>();
    node.AddComponent<HeroBasicStatModifier>();
    node.AddComponent<HeroAbilityCaster>();
    node.AddComponent<HeroAnimationController>();
    node.AddComponent<HeroStatusApplier>();
    node.AddComponent<HeroAbilityUnlockChecker>();
    return node.AddComponent<HeroBase>();
  }
  // Built and initialised at level 1, star 0.
  HeroBase& Spawn(const std::string& id = "archer", ember::Vec2 at = {0, 0}) {
    HeroBase& hero = Build(id, at);
    hero.CustomInit(id, 1, 0);
    return hero;
  }
  void Step(double seconds, double frame = 0.02) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }
  double Now() const { return ember::Component::Time().time; }

  ember::Engine engine;
  ember::Node* scene = nullptr;
  TestArtifacts* artifacts = nullptr;
  TestRoster* roster = nullptr;
  TestBuffs* buffs = nullptr;
  TestWall* wall = nullptr;
  LevelManager* level = nullptr;
};

}  // namespace emberwall::testing
