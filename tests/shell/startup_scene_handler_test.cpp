/*
 * Runs the whole start-up from a persistent node that holds the real managers and the handler,
 * while screens and service starts are callbacks that write to one log. StartUp goes through the
 * update gate, the tables, the automatic login and the services, up to the start of the first
 * scene load; further frames then finish that load. Which scene opens depends on the save: a new
 * player goes to the tutorial run, and one written by SavePastTheTutorials goes to the lobby.
 * Later loads are asked for through LoadScene, one at a time.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "battle/board/map_bounds_manager.h"
#include "battle/flow/game_manager.h"
#include "config/global_data_config_loader.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/save_fixture.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/screens/ui_manager.h"
#include "shell/ads_manager.h"
#include "shell/iap_manager.h"
#include "shell/play_app_update_manager.h"
#include "shell/startup/scene_handler.h"
#include "support/reports.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

namespace fs = std::filesystem;

// A coroutine with its own parameter keeps the answer in its own frame, so the task depends on
// nothing in the scope that called it.
ember::Task<bool> GateAnswers(bool required) { co_return required; }

// A persistent start-up scene with the handler and the save manager, a save folder, and every screen and
// service the handler drives recorded in one log.
struct StartupTest : ::testing::Test {
  StartupTest() {
    char pattern[] = "/tmp/emberwall-startup-XXXXXX";
    folder = mkdtemp(pattern);
    // Placed under the persistent root, so the managers and the handler outlive the scenes that
    // are swapped during a test.
    ember::Node& services = engine.Persistent().AddChild("Services");
    // The folder is set before any login, so no test reads or writes a real save.
    services.AddComponent<UserDataManager>().SetSaveFolder(folder.string());
    services.AddComponent<GameManager>();
    services.AddComponent<GlobalDataConfigLoader>();
    services.AddComponent<AudioMixerManager>();
    services.AddComponent<PlayAppUpdateManager>();
    services.AddComponent<AdsManager>();
    services.AddComponent<IAPManager>();
    services.AddComponent<BattlePassManager>();
    services.AddComponent<HapticManager>();
    handler = &services.AddComponent<SceneHandler>();
    handler->SetScreens(Screens());
    handler->SetServices(Services());
  }
  ~StartupTest() override {
    // The callbacks write to members declared after the engine, which are destroyed before it. The
    // nodes therefore go first, while the log and the folder still exist.
    engine.DestroyAll();
    fs::remove_all(folder);
  }
  SceneHandler::Screens Screens() {
    SceneHandler::Screens screens;
    screens.enable_login = [this](bool on) { login = on; };
    screens.enable_startup_loading = [this](bool on) {
      startup_loading = on;
      // These entries share the log with the services, so a test that compares a start-up exactly
      // has to filter them out.
      log.push_back(on ? "loading screen on" : "loading screen off");
    };
    screens.set_startup_loading_status = [this](std::string_view text) { status = text; };
    // The login screen's flow, without its screen: one attempt, whose failure stays with it.
    screens.start_automatic_login = [this] { login_attempt = handler->StartLocalGameAsync(); };
    screens.transition_close = Note("cover closes");
    screens.transition_open = Note("cover opens");
    return screens;
  }
  // Builds the full set anew on each call, so a test can change one callback and hand the rest
  // back as they were.
  SceneHandler::Services Services() {
    SceneHandler::Services services;
    services.init_before_login = Note("tables");
    services.init_user_settings = Note("settings");
    services.init_audio = Note("audio");
    services.init_quests = Note("quests");
    services.init_utc_time = Note("utc");
    services.init_login_service = Note("login service");
    services.init_game_mode = Note("game mode");
    services.fill_scene = [this](ember::Node& root, std::string_view name) {
      log.push_back("build " + std::string(name));
      // The root stays inactive until this callback returns, so the managers added below are all
      // in place before the scene becomes active.
      EXPECT_FALSE(root.ActiveSelf()) << "a scene is built with its activation held back";
      // The scenes' managers, as the shipped scenes hold them.
      if (name == "SceneLobby") {
        testing::PlaceLobbyManagers(root);
        root.AddChild("UIManager").AddComponent<UIManager>();  // the lobby scene's screen manager
      }
      if (name == "SceneGamePlay") {
        testing::PlaceRunManagers(root);
        root.AddChild("MapBounds").AddComponent<MapBoundsManager>();  // the gameplay scene's battlefield
      }
    };
    return services;
  }
  // Takes the text by value and copies it into the callback, which outlives the call.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  // Runs frames of 0.1 real seconds; game time follows the engine's time scale and may stand still
  // meanwhile.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) engine.Frame(0.1);
  }
  // A save of a player who has finished every tutorial, whose start-up goes to the lobby.
  void SavePastTheTutorials() {
    auto data = std::make_shared<UserData>();
    data->Initialize();
    UserTutorialData& tutorial = *data->TutorialData;
    for (ember::Property<bool>* flag :
         {&tutorial.isCompletedGamePlayTutorial1, &tutorial.isCompletedGamePlayTutorial2,
          &tutorial.isCompletedMainMenuTutorial1, &tutorial.isCompletedMainMenuTutorial2,
          &tutorial.isCompletedMainMenuTutorial3, &tutorial.isCompletedMainMenuTutorial4})
      flag->Set(true);
    // Its first lobby has shown the unlocks that the tutorials bring.
    tutorial.unlockedFeatures = {EFeatureUnlock::Lobby, EFeatureUnlock::Recruit, EFeatureUnlock::Legion};
    data->CampaignData->SetFinishedSubCampaignChapter(0, 1);
    data->CampaignData->SetFinishedSubCampaignChapter(0, 2);
    // Saved through the same manager that the login loads from, so this must be called before
    // StartUp for the start-up to find the file.
    UserDataManager::Ins().SetData(data);
    UserDataManager::Ins().SaveUserDataLocal();
  }
  // The start-up up to the first scene: the automatic login runs from the login screen.
  void StartUp() {
    // Only starts the work. Two frames carry it through the login and the services to the point
    // where the first load has set its status; the load itself needs about 4.5 s more.
    handler->RunStartupAsync();
    Frames(0.2);
  }
  // Matches a whole entry, so "settings" does not match a longer text that contains it.
  bool Has(std::string_view entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
  // Gives an empty string when the file is not there.
  std::string SaveText() const {
    std::ifstream file(folder / "userdata.json");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  testing::UseSmallCampaign campaign;
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(TimeManagerUTC::FromDayIndexUtc(20'402).ticks);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  // Owned by the services node, so it is not deleted here.
  SceneHandler* handler = nullptr;
  fs::path folder;
  std::vector<std::string> log;
  std::string status;
  bool login = false;
  bool startup_loading = false;
  // Keeps the latest automatic login alive while frames run. An error stays inside the task unless
  // a test asks for it, and the next attempt replaces it.
  std::optional<ember::Task<bool>> login_attempt;
};

TEST_F(StartupTest, FirstRunLogsInStartsServicesInOrderAndStartsTheFirstTutorial) {
  StartUp();
  EXPECT_FALSE(login) << "the automatic login hides the login screen";
  EXPECT_TRUE(startup_loading);
  EXPECT_TRUE(fs::exists(folder / "userdata.json"));
  EXPECT_EQ(UserDataManager::Ins().GetPlayerId(), "local-player");
  std::vector<std::string> started(log.begin(), log.end());
  // Leaves the service starts alone, so their order can be compared without saying when the
  // loading screen goes on or off.
  started.erase(std::remove_if(started.begin(), started.end(),
                               [](const std::string& s) { return s.starts_with("loading screen"); }),
                started.end());
  EXPECT_EQ(started, (std::vector<std::string>{"tables", "settings", "audio", "quests", "utc",
                                               "login service", "game mode"}));
  // A new player starts in the first gameplay tutorial, not in the lobby.
  EXPECT_EQ(status, "Loading SceneGamePlay...");
  EXPECT_FALSE(UserDataManager::Ins().GetUserData()->TutorialData->isCompletedGamePlayTutorial1.Value());

  Frames(4.5);
  ember::Node* run = engine.FindScene("SceneGamePlay");
  ASSERT_NE(run, nullptr);
  // The root was inactive while it was filled, so this shows that the load went on to activate it.
  EXPECT_TRUE(run->ActiveInHierarchy());
  EXPECT_FALSE(Has("build SceneLobby"));
  EXPECT_EQ(handler->CurrentScene(), EGameScene::GamePlay);
  EXPECT_EQ(GameManager::Ins().GameState(), EGameState::GamePlay);
  // No mode was asked for by the test: the handler picked it from the unfinished first tutorial.
  EXPECT_EQ(GameManager::Ins().GamePlayMode(), EGamePlayMode::Tutorial);
  EXPECT_FALSE(handler->IsLoading());
}

TEST_F(StartupTest, PlayerPastTheTutorialsOpensTheLobby) {
  // Must come before StartUp, which otherwise writes a new player's save and opens the tutorial.
  SavePastTheTutorials();
  StartUp();
  EXPECT_EQ(status, "Loading SceneLobby...");
  Frames(4.5);
  ember::Node* lobby = engine.FindScene("SceneLobby");
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->ActiveInHierarchy());
  EXPECT_EQ(handler->CurrentScene(), EGameScene::Lobby);
  EXPECT_EQ(GameManager::Ins().GameState(), EGameState::MainMenu);
  EXPECT_FALSE(startup_loading) << "the loading screen comes down once the lobby is routed";
  EXPECT_FALSE(handler->IsLoading());
}

TEST_F(StartupTest, UnreadableSaveIsLeftAloneAndNothingStarts) {
  std::ofstream(folder / "userdata.json") << "{ not json";
  ember::testing::ExpectReports reports;  // the loader reports the damaged file
  StartUp();
  // Longer than a normal first load, so a scene that came late would be found.
  Frames(5);
  EXPECT_EQ(status, "Local data load failed");
  // The log is not empty here, because the tables are loaded before the login reads the save. The
  // settings are the first service after it, so their absence shows that the services did not
  // start.
  EXPECT_FALSE(Has("settings"));
  EXPECT_EQ(engine.FindScene("SceneLobby"), nullptr);
  EXPECT_EQ(SaveText(), "{ not json");
}

TEST_F(StartupTest, RequiredUpdateStopsStartUpBeforeTheTables) {
  SceneHandler::Services services = Services();
  // The gate is asked first. A true answer ends the start-up there, so no tables are loaded, no
  // login runs and no save is written.
  services.should_block_for_store_update = [] { return GateAnswers(true); };
  handler->SetServices(services);
  StartUp();
  Frames(5);
  EXPECT_FALSE(Has("tables"));
  EXPECT_FALSE(login);
  EXPECT_FALSE(fs::exists(folder / "userdata.json"));
}

TEST_F(StartupTest, FailingServiceNamesItsStageAndLetsTheLoginTryAgain) {
  SceneHandler::Services services = Services();
  bool fail = true;
  // Captured by reference, so the second attempt runs the same service and succeeds once the flag
  // is cleared.
  services.init_user_settings = [&fail] {
    if (fail) throw std::runtime_error("settings broke");
  };
  handler->SetServices(services);
  {
    // Covers the failing attempt alone; the block ends before the second login starts.
    ember::testing::ExpectReports reports;
    ember::Task<bool> task = handler->StartLocalGameAsync();
    Frames(0.2);
    ASSERT_TRUE(task.Done());
    // Asks whether the task failed without taking its result, which would throw the error here.
    EXPECT_TRUE(task.Failed()) << "the failure goes back to the login screen";
  }
  EXPECT_EQ(status, "Initializing user settings failed");
  fail = false;
  // Goes through the start_automatic_login callback, as the start-up does. The failed attempt must
  // have left the handler free, or no scene would load.
  handler->StartAutomaticLogin();
  Frames(5);
  // Nothing was saved past the tutorials, so the second attempt ends in gameplay and not in the
  // lobby.
  EXPECT_NE(engine.FindScene("SceneGamePlay"), nullptr);
}

TEST_F(StartupTest, LoadWaitsInRealTimeRefusesASecondLoadAndTheRoutingClearsThePause) {
  SavePastTheTutorials();
  StartUp();
  Frames(4.5);
  // A Ref turns empty when its node is destroyed, so it can be tested after the load, where a
  // plain pointer would dangle.
  ember::Ref<ember::Node> lobby(engine.FindScene("SceneLobby"));
  log.clear();
  // With game time at a standstill, a load that waited in game time would not end however many
  // frames run.
  engine.SetTimeScale(0);  // a card choice paused the run just before leaving
  ASSERT_TRUE(handler->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::BossRaid));
  // Refused while the first load is still running, and the checks below show that it changed
  // nothing: gameplay opens in the mode first asked for.
  EXPECT_FALSE(handler->LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None))
      << "a second load while one runs is refused";
  Frames(4.5);
  ASSERT_NE(engine.FindScene("SceneGamePlay"), nullptr);
  EXPECT_FALSE(lobby) << "the lobby scene is gone";
  EXPECT_EQ(GameManager::Ins().GameState(), EGameState::GamePlay);
  EXPECT_EQ(GameManager::Ins().GamePlayMode(), EGamePlayMode::BossRaid);
  EXPECT_EQ(engine.Time().time_scale, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "cover closes"), 1);
  // Gameplay loads leave the cover up until the run has started.
  EXPECT_EQ(std::count(log.begin(), log.end(), "cover opens"), 0);
  // For gameplay the cover is lifted by this separate call, which the test makes in place of the
  // run.
  handler->CompleteSceneLoadPresentation();
  EXPECT_EQ(std::count(log.begin(), log.end(), "cover opens"), 1);

  // Back to the lobby: its cover lifts by itself.
  log.clear();
  ASSERT_TRUE(handler->LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None));
  Frames(4.5);
  EXPECT_NE(engine.FindScene("SceneLobby"), nullptr);
  EXPECT_EQ(engine.FindScene("SceneGamePlay"), nullptr);
  // The exact list shows the order: the cover is closed before the lobby is built and opens after
  // it. It also shows that a covered load leaves the start-up loading screen alone.
  EXPECT_EQ(log, (std::vector<std::string>{"cover closes", "build SceneLobby", "cover opens"}));
}

TEST_F(StartupTest, GameplayWithNoModeFollowsTheTutorialProgress) {
  SavePastTheTutorials();
  StartUp();
  Frames(4.5);
  struct Case {
    bool first, second;
    EGamePlayMode mode;
  };
  // The first unfinished tutorial decides: neither done gives Tutorial, the first done gives
  // Tutorial2, and both done gives Campaign.
  for (Case c : {Case{false, false, EGamePlayMode::Tutorial}, Case{true, false, EGamePlayMode::Tutorial2},
                 Case{true, true, EGamePlayMode::Campaign}}) {
    UserData* data = UserDataManager::Ins().GetUserData();
    // Set before the load, because the mode is chosen from these flags while gameplay is being
    // loaded.
    data->TutorialData->isCompletedGamePlayTutorial1.Set(c.first);
    data->TutorialData->isCompletedGamePlayTutorial2.Set(c.second);
    // The first round already starts in the lobby, so there is nothing to go back to. The second
    // and third start in gameplay and return to the lobby first, so each round enters gameplay
    // from the same place.
    EGameScene back =
        handler->CurrentScene() == EGameScene::GamePlay ? EGameScene::Lobby : EGameScene::GamePlay;
    if (back == EGameScene::Lobby) {
      // Runs to its end before gameplay is asked for, since a second load would be refused while
      // this one is running.
      ASSERT_TRUE(handler->LoadScene(EGameScene::Lobby, ELoadSceneType::None, EGamePlayMode::None));
      Frames(4.5);
    }
    ASSERT_TRUE(handler->LoadScene(EGameScene::GamePlay, ELoadSceneType::None, EGamePlayMode::None));
    Frames(4.5);
    EXPECT_EQ(GameManager::Ins().GamePlayMode(), c.mode) << c.first << c.second;
  }
}

TEST(SceneNames, MapEachGameSceneAndRefuseNone) {
  EXPECT_STREQ(GetSceneName(EGameScene::Lobby), "SceneLobby");
  EXPECT_STREQ(GetSceneName(EGameScene::GamePlay), "SceneGamePlay");
  EXPECT_STREQ(GetSceneName(EGameScene::Loading), "SceneLoading");
  // None has no scene, so it throws and does not return a name that could be loaded by mistake.
  EXPECT_THROW(GetSceneName(EGameScene::None), std::out_of_range);
}

}  // namespace
}  // namespace emberwall
