// A small battlefield for hero tests: a headless engine with the tests' own hero table, and heroes built in
// code with the components a template gives them (no figure unless a test adds one).
#pragma once

#include <filesystem>
#include <string>

#include "battle/enemies/move_component.h"
#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_run_links.h"
#include "battle/heroes/hero_status_applier.h"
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

class HeroField {
 public:
  HeroField() {
    HeroRunLinks::Clear();
    engine.CreateScene("SceneLoading");
    GlobalDataConfigLoader& loader = GlobalDataConfigLoader::Ins();
    loader.SetFolder(HeroTables());
    loader.Init();
    scene = &engine.CreateScene("SceneGamePlay");
  }
  ~HeroField() { HeroRunLinks::Clear(); }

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
};

}  // namespace emberwall::testing
