// A lobby for the meta-step and home-screen tests: the shared screen fixture on the lobby's scene, with a
// live save and the small lobby tables. The screens' templates go on the shelf inactive
// (`AddTemplate<T>(false)`), so that a screen counts as opened only once it is opened.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../config/table_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "battle/flow/game_manager.h"
#include "config/global_data_config_loader.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource_data.h"
#include "player/user_tutorial_data.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

struct LobbyFixture : ScreenFixture {
  UserDataManager* save = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    save->WaitForWrites();
    return writes;
  }

  // The small lobby tables, or the fixture folder `tables`.
  explicit LobbyFixture(const std::string& tables = "lobby") {
    // The start-up's services on their node, and the lobby's managers as the lobby scene holds them.
    ember::Node& services = engine.Persistent().AddChild("Services");
    auto& loader = services.AddComponent<GlobalDataConfigLoader>();
    loader.SetFolder(FixtureTables(tables));
    loader.Init();
    save = &services.AddComponent<UserDataManager>();
    services.AddComponent<GameManager>();
    save->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    data->Initialize();
    data->TutorialData->unlockedFeatures = {EFeatureUnlock::Lobby, EFeatureUnlock::Legion};
    data->TutorialData->isCompletedGamePlayTutorial1.Set(true);
    data->TutorialData->isCompletedGamePlayTutorial2.Set(true);
    save->SetData(data);
    PlaceLobbyManagers(scene);
  }
  ~LobbyFixture() override { engine.DestroyAll(); }

  UserProfileData& Profile() { return *data->ProfileData; }
  double Amount(EResourceType type) {
    return data->ResourceData->GetGameResource(type)->GetAmount().ToDouble();
  }
};

}  // namespace emberwall::testing
