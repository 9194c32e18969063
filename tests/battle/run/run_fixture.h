// A gameplay scene with the run's managers over the run's own small tables, with a logged-in player whose
// save the test shapes.
#pragma once

#include <memory>

#include "../../config/table_fixture.h"
#include "battle/flow/game_manager.h"
#include "battle/run/user_in_game_data.h"
#include "battle/run/user_in_game_data_manager.h"
#include "config/in_game_card_global_data_config.h"
#include "player/fortress_wall_data.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

class RunFixture {
 public:
  // The user and game managers are placed and the player's data is set before the gameplay scene
  // is filled, so the run managers find a logged-in player from the start.
  RunFixture() : tables_("run") {
    UserDataManager& users = tables_.PlaceService<UserDataManager>();
    tables_.PlaceService<GameManager>();
    // The replacement writer does nothing, so saves that go through it never reach a file.
    users.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto data = std::make_shared<UserData>();
    data->Initialize();
    users.SetData(data);
    PlaceRunManagers(tables_.Engine().CreateScene("SceneGamePlay"));
    saved_reach_ = ReachChapterUnlockCardConditionDataConfig::HasReachChapter();
    GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Campaign);
  }
  // The hook outlives the fixture, so a test's replacement has to be undone here or it would leak
  // into the next test.
  ~RunFixture() { ReachChapterUnlockCardConditionDataConfig::HasReachChapter() = saved_reach_; }

  UserData& Save() { return *UserDataManager::Ins().GetUserData(); }
  // Appends to the live save without checking for a duplicate or whether the id is in the table.
  // Artifact queries made afterwards see the new entry.
  void Own(int artifactId, int level) {
    Save().ArtifactData->GetArtifactDataList().push_back(
        std::make_shared<ArtifactSaveData>(artifactId, HeroTier::Common, level, 0, true, false));
  }
  // This changes the save and nothing else: managers that read talents in their Init must be
  // initialised afterwards.
  void Learn(std::vector<int> minor, std::vector<int> major) {
    for (int id : minor)
      Save().FortressWallData->minorNodes.push_back(std::make_shared<FortressWallNodeData>(id));
    for (int id : major)
      Save().FortressWallData->majorNodes.push_back(std::make_shared<FortressWallNodeData>(id));
  }
  // Fresh run resources, as the run start-up makes them.
  UserInGameData& StartWallet() {
    UserInGameDataManager::Ins().LoadUserInGameData();
    return *UserInGameDataManager::Ins().GetUserInGameData();
  }
  // Call StartWallet first, as the wallet pointer is dereferenced without a check. The same holds
  // for Spirit.
  double Coins() {
    return StartedWallet().GetInGameResource(EInGameResourceType::Coin).GetAmount().ToDouble();
  }
  double Spirit() {
    return StartedWallet().GetInGameResource(EInGameResourceType::Spirit).GetAmount().ToDouble();
  }
  ember::Engine& Engine() { return tables_.Engine(); }

 private:
  UserInGameData& StartedWallet() { return *UserInGameDataManager::Ins().GetUserInGameData(); }

  TableFixture tables_;
  std::function<bool(int, int)> saved_reach_;
};

}  // namespace emberwall::testing
