// A gameplay scene for the in-run screens: the start-up's services (save, settings, sound, game manager),
// the screen fixture's UIManager and shelf, the tests' own small tables, the run's managers as the gameplay
// scene holds them, and the run's level with its wall.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../config/table_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "player/user_data_manager.h"
#include "player/user_setting_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

struct RunUiFixture : ScreenFixture {
  ember::Node& services = MakeServices();
  GlobalDataConfigLoader& loader;
  LevelManager& level = scene.AddChild("Level").AddComponent<LevelManager>();
  PlayerWallController& wall = MakeWall();

  // `tables`: the folder of the tests' own tables under tests/fixtures/tables.
  explicit RunUiFixture(const std::string& tables = "runui")
      : ScreenFixture("SceneGamePlay"), loader(MakeLoader(tables)) {
    PlaceRunManagers(scene);
    level.playerWall = &wall;
  }
  ~RunUiFixture() override { engine.DestroyAll(); }

  // With its ability parts, as the shipped wall carries them.
  PlayerWallController& MakeWall() {
    ember::Node& node = scene.AddChild("Wall");
    node.AddComponent<PlayerWallAbilityController>();
    return node.AddComponent<PlayerWallController>();
  }
  ember::Node& MakeServices() {
    ember::Node& node = engine.Persistent().AddChild("Services");
    node.AddComponent<UserDataManager>();
    node.AddComponent<UserSettingManager>();
    node.AddComponent<AudioMixerManager>();
    node.AddComponent<GameManager>();
    return node;
  }
  GlobalDataConfigLoader& MakeLoader(const std::string& tables) {
    GlobalDataConfigLoader& made = ::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
    made.SetFolder(FixtureTables(tables));
    made.Init();
    return made;
  }
  static ember::ui::Label& AddLabel(ember::Node& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<ember::ui::Label>();
  }
  static ember::ui::Image& AddImage(ember::Node& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<ember::ui::Image>();
  }
};

}  // namespace emberwall::testing
