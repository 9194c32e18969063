// A gameplay scene for the in-run screens: the tests' own small tables, a UIManager with its three layer
// parents and a shelf of screen templates, and the run's level with its wall.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../config/table_fixture.h"
#include "battle/flow/level_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall::testing {

struct RunUiFixture : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& shelf = MakeShelf();
  ember::Node& main_parent = scene.AddChild("Main");
  ember::Node& sub_parent = scene.AddChild("SubMain");
  ember::Node& world_parent = scene.AddChild("WorldSpace");
  GlobalDataConfigLoader& loader = MakeLoader();
  LevelManager& level = scene.AddChild("Level").AddComponent<LevelManager>();
  PlayerWallController& wall = scene.AddChild("Wall").AddComponent<PlayerWallController>();
  UIManager* manager = nullptr;

  RunUiFixture() { level.playerWall = &wall; }
  ~RunUiFixture() override { engine.DestroyAll(); }

  ember::Node& MakeShelf() {
    ember::Node& node = scene.AddChild("Templates");
    node.SetActive(false);
    return node;
  }
  GlobalDataConfigLoader& MakeLoader() {
    GlobalDataConfigLoader& made = scene.AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    made.SetFolder(FixtureTables("runui"));
    made.Init();
    return made;
  }
  // A template of screen class T on the shelf; call before StartManager.
  template <typename T>
  T& AddTemplate() {
    ember::Node& node = shelf.AddChild(std::string(ember::TypeOf<T>().name));
    return node.template AddComponent<T>();
  }
  void StartManager() {
    ember::Node& node = scene.AddChild("UIManager");
    node.SetActive(false);
    manager = &node.AddComponent<UIManager>();
    manager->tfMainCanvasParent = &main_parent;
    manager->tfSubCanvasParent = &sub_parent;
    manager->tfCanvasWorldSpaceParent = &world_parent;
    for (std::size_t i = 0; i < shelf.ChildCount(); ++i)
      manager->canvasPrefabs.push_back(shelf.Child(i).GetComponent<UICanvas>());
    node.SetActive(true);
  }
  static ember::ui::Label& AddLabel(ember::Node& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<ember::ui::Label>();
  }
  static ember::ui::Image& AddImage(ember::Node& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<ember::ui::Image>();
  }
  void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
  void Frames(double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine.Frame(step);
  }
};

}  // namespace emberwall::testing
