// A run's surroundings for the level-flow tests: the tests' own small tables (tests/fixtures/tables/flow:
// chapter 1 with sub-chapters of 6 and 3 waves, chapter 2 with 3, 4 and one without waves; prices 30 and 5;
// a codex of one enemy per type; three revive options; three crown missions: clear, one without its
// parameters, no mythic hero), a fresh save of a small campaign (chapters 0 to 3, ten waves each) past the
// tutorials with 1-1 open and selected, the game manager with its controller on the persistent scene, and a
// gameplay scene with the run's managers.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/game_manager.h"
#include "battle/flow/game_mode_controller.h"
#include "battle/flow/level_manager.h"
#include "config/table_fixture.h"
#include "engine/core/node.h"
#include "foundation/event_dispatcher.h"
#include "player/save_fixture.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/screen_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

class FlowFixture {
 public:
  FlowFixture() : tables_("flow") {
    ember::Node& services = tables_.Engine().Persistent().AddChild("Services");
    save_ = &services.AddComponent<UserDataManager>();
    save_->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++saves_; });
    controller_ = &services.AddComponent<GameModeController>();
    game_ = &services.AddComponent<GameManager>();
    game_->Init();
    data_ = std::make_shared<UserData>();
    data_->Initialize();
    data_->CampaignData->SetFinishedSubCampaignChapter(0, 1);
    data_->CampaignData->SetFinishedSubCampaignChapter(0, 2);
    data_->TutorialData->isCompletedGamePlayTutorial1.Set(true);
    data_->TutorialData->isCompletedGamePlayTutorial2.Set(true);
    // Past the lobby's lessons too: the lobby opens plain.
    data_->TutorialData->isCompletedMainMenuTutorial1.Set(true);
    data_->TutorialData->isCompletedMainMenuTutorial2.Set(true);
    data_->TutorialData->isCompletedMainMenuTutorial3.Set(true);
    data_->TutorialData->isCompletedMainMenuTutorial4.Set(true);
    data_->CampaignData->SelectSubChapter(1, 1);
    save_->SetData(data_);
    scene_ = &tables_.Engine().CreateScene("SceneGamePlay");
    PlaceRunManagers(*scene_);
  }
  ~FlowFixture() {
    if (LevelManager* level = game_->GetLevelManager()) level->CleanUp();
    tables_.Engine().DestroyAll();
  }

  // A level flow of class T on the gameplay scene, made the game manager's level.
  template <typename T>
  T& MakeLevel() {
    T& level = scene_->AddChild(std::string(ember::TypeOf<T>().name)).template AddComponent<T>();
    game_->SetRunManagers(&level, nullptr);
    return level;
  }
  // A screen of class T that the run's screen manager can open: the manager starts with it, so a test adds
  // the one screen it needs.
  template <typename T>
  T& AddRunScreen() {
    if (!screens_) screens_.emplace(*scene_);
    T& prefab = screens_->AddTemplate<T>();
    if (!screens_->manager) screens_->StartManager();
    return prefab;
  }
  // Runs frames of 1/60 s until `seconds` of real time have passed.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) tables_.Engine().Frame(1.0 / 60);
  }
  // Records every post of `id` while the fixture lives.
  std::vector<std::any>& Record(EventID id) {
    auto& posts = recorded_.emplace_back(std::make_shared<std::vector<std::any>>());
    auto list = posts;
    handles_.emplace_back(id, EventDispatcher::Instance().RegisterListener(
                                  id, [list](const std::any& data) { list->push_back(data); }));
    return *posts;
  }
  void StopRecording() {
    for (auto& [id, handle] : handles_) EventDispatcher::Instance().RemoveListener(id, handle);
    handles_.clear();
  }

  ember::Engine& Engine() { return tables_.Engine(); }
  GameManager& Game() { return *game_; }
  GameModeController& Controller() { return *controller_; }
  UserData& Data() { return *data_; }
  UserCampaignData& Campaign() { return *data_->CampaignData; }
  ember::Node& Scene() { return *scene_; }
  // The writes that ended, once the writer has finished what it was handed.
  int Saves() {
    save_->WaitForWrites();
    return saves_;
  }

 private:
  std::optional<ScreenShelf> screens_;
  UseSmallCampaign layout_;
  TableFixture tables_;
  UserDataManager* save_ = nullptr;
  GameModeController* controller_ = nullptr;
  GameManager* game_ = nullptr;
  std::shared_ptr<UserData> data_;
  ember::Node* scene_ = nullptr;
  int saves_ = 0;
  std::vector<std::shared_ptr<std::vector<std::any>>> recorded_;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> handles_;
};

}  // namespace emberwall::testing
