// A lobby for the meta-step and home-screen tests: a live save, the small lobby tables, a screen manager
// whose shelf the tests fill, and frames to run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../config/table_fixture.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource_data.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall::testing {

struct LobbyFixture : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Node& shelf = MakeShelf();
  ember::Node& main_parent = scene.AddChild("Main");
  UIManager* screens = nullptr;
  UserDataManager* save = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  int writes = 0;

  LobbyFixture() {
    auto& loader = GlobalDataConfigLoader::Ins();
    loader.SetFolder(FixtureTables("lobby"));
    loader.Init();
    save = &UserDataManager::Ins();
    save->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    data->Initialize();
    data->TutorialData->unlockedFeatures = {EFeatureUnlock::Lobby, EFeatureUnlock::Legion};
    data->TutorialData->isCompletedGamePlayTutorial1.Set(true);
    data->TutorialData->isCompletedGamePlayTutorial2.Set(true);
    save->SetData(data);
  }
  ~LobbyFixture() override { engine.DestroyAll(); }

  ember::Node& MakeShelf() {
    ember::Node& node = scene.AddChild("Templates");
    node.SetActive(false);
    return node;
  }
  template <typename T>
  T& AddTemplate() {
    ember::Node& node = shelf.AddChild(std::string(ember::TypeOf<T>().name));
    T& screen = node.template AddComponent<T>();
    node.SetActive(false);
    return screen;
  }
  void StartManager() {
    ember::Node& node = scene.AddChild("UIManager");
    node.SetActive(false);
    screens = &node.AddComponent<UIManager>();
    screens->tfMainCanvasParent = &main_parent;
    screens->tfSubCanvasParent = &main_parent;
    screens->tfCanvasWorldSpaceParent = &main_parent;
    for (std::size_t i = 0; i < shelf.ChildCount(); ++i)
      screens->canvasPrefabs.push_back(shelf.Child(i).GetComponent<UICanvas>());
    node.SetActive(true);
  }
  template <typename T>
  bool Opened() const {
    return screens && screens->IsOpened<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
  }
  UserProfileData& Profile() { return *data->ProfileData; }
  double Amount(EResourceType type) {
    return data->ResourceData->GetGameResource(type)->GetAmount().ToDouble();
  }
};

}  // namespace emberwall::testing
