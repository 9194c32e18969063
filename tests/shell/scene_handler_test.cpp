/*
 * Takes SceneHandler from login to the lobby and on to gameplay, with its screens and services
 * replaced by callbacks that write to a log or a flag. The handler calls these while engine frames
 * run, so a test starts a login or a load, runs enough frames and then reads the log, the status
 * text and the scenes. The save goes to a temporary folder made for each test. Loads after the
 * first start from the lobby, so those tests log in and let it open before they go on.
 */
#include "shell/startup/scene_handler.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "battle/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "player/save_fixture.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "support/reports.h"

namespace emberwall {
namespace {

namespace fs = std::filesystem;

// A start-up scene with the handler, a save folder, and every screen and service recorded in one log.
struct StartupTest : ::testing::Test {
  StartupTest() {
    // mkdtemp replaces the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/emberwall-startup-XXXXXX";
    folder = mkdtemp(pattern);
    UserDataManager::Ins().SetSaveFolder(folder.string());
    // The text is captured by value, because the callbacks run long after the constructor has
    // returned.
    auto note = [this](std::string what) { return [this, what] { log.push_back(what); }; };
    SceneHandler::Screens screens;
    // The login and loading screens set flags and stay out of the log, so the first test can
    // compare the log with the services alone.
    screens.enable_login = [this](bool on) { login = on; };
    screens.enable_startup_loading = [this](bool on) { startup_loading = on; };
    screens.set_startup_loading_status = [this](std::string_view text) { status = text; };
    screens.transition_close = note("cover closes");
    screens.transition_open = note("cover opens");
    handler.SetScreens(screens);
    SceneHandler::Services services;
    services.init_user_settings = note("settings");
    services.init_audio = note("audio");
    services.init_quests = note("quests");
    services.init_utc_time = note("utc");
    services.init_login_service = note("login service");
    services.init_game_mode = note("game mode");
    // The handler builds and removes scenes through these two callbacks, so the FindScene checks
    // below depend on them.
    services.build_scene = [this](std::string_view name) { engine.CreateScene(std::string(name)); };
    services.remove_scene = [this](std::string_view name) {
      if (ember::Node* old = engine.FindScene(name)) old->Destroy();
    };
    handler.SetServices(services);
  }
  ~StartupTest() override {
    // The log and the flags are declared after the engine and are destroyed before it. Destroying
    // the nodes here means that a callback they set off still finds those members, and the save
    // folder too.
    engine.DestroyAll();
    fs::remove_all(folder);
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) engine.Frame(0.1);
  }
  // Starts a login and gives it two frames. Result is read only when the task is done, so a login
  // that hangs fails the test and does not read an unfinished task.
  bool Login() {
    ember::Task<bool> task = handler.StartLocalGameAsync();
    Frames(0.2);
    EXPECT_TRUE(task.Done());
    return task.Done() && task.Result();
  }

  testing::UseSmallCampaign campaign;
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(FromDayIndexUtc(20'402).ticks);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  ember::Node& startup = engine.CreateScene("SceneStartup");
  SceneHandler& handler = SceneHandler::Ins();
  fs::path folder;
  std::vector<std::string> log;
  std::vector<std::string> stages;
  std::string status;
  bool login = true;
  bool startup_loading = false;
};

TEST_F(StartupTest, FirstRunWritesTheSaveStartsServicesInOrderAndReachesTheLobby) {
  ASSERT_TRUE(Login());
  EXPECT_FALSE(login);
  EXPECT_TRUE(fs::exists(folder / "userdata.json"));
  EXPECT_EQ(UserDataManager::Ins().GetPlayerId(), "local-player");
  // The whole list is compared, so a service that starts twice, or out of turn, fails as well.
  EXPECT_EQ(log,
            (std::vector<std::string>{"settings", "audio", "quests", "utc", "login service", "game mode"}));
  EXPECT_EQ(status, "Loading SceneLobby...");
  EXPECT_TRUE(startup_loading);

  // Enough real time for the load to finish, its waits included.
  Frames(4.5);
  EXPECT_NE(engine.FindScene("SceneLobby"), nullptr);
  EXPECT_EQ(handler.CurrentScene(), EGameScene::Lobby);
  EXPECT_EQ(GameManager::Ins().GameState(), EGameState::MainMenu);
  EXPECT_FALSE(startup_loading) << "the loading screen comes down once the lobby is routed";
  EXPECT_FALSE(handler.IsLoading());
}

TEST_F(StartupTest, UnreadableSaveIsLeftAloneAndNothingStarts) {
  std::ofstream(folder / "userdata.json") << "{ not json";
  ember::testing::ExpectReports reports;  // the loader reports the damaged file
  EXPECT_FALSE(Login());
  EXPECT_EQ(status, "Local data load failed");
  EXPECT_TRUE(log.empty());
  // Read back to show that the failed login did not put a new save over the player's damaged one.
  std::ifstream file(folder / "userdata.json");
  std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(text, "{ not json");
}

TEST_F(StartupTest, FailingServiceNamesItsStageAndIsRethrown) {
  // The other callbacks stay empty. The settings come first in the order, so the start-up stops
  // here before it would reach them.
  SceneHandler::Services services;
  services.init_user_settings = [] { throw std::runtime_error("settings broke"); };
  handler.SetServices(services);
  ember::testing::ExpectReports reports;
  ember::Task<bool> task = handler.StartLocalGameAsync();
  Frames(0.2);
  ASSERT_TRUE(task.Done());
  // Result throws again what the service threw, while the status names the stage that failed.
  EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_EQ(status, "Initializing user settings failed");
}

TEST_F(StartupTest, LoadWaitsInRealTimeAndTheRoutingClearsThePause) {
  ASSERT_TRUE(Login());
  Frames(4.5);
  log.clear();
  // At scale 0 game time stands still however many frames run, so the load can finish only by
  // counting real time.
  engine.SetTimeScale(0);  // a card choice paused the run just before leaving
  ASSERT_TRUE(handler.LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::BossRaid));
  EXPECT_FALSE(handler.LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None))
      << "a second load while one runs is refused";
  Frames(4.5);
  EXPECT_NE(engine.FindScene("SceneGamePlay"), nullptr);
  EXPECT_EQ(engine.FindScene("SceneLobby"), nullptr);
  EXPECT_EQ(GameManager::Ins().GameState(), EGameState::GamePlay);
  EXPECT_EQ(GameManager::Ins().PlayMode(), EGamePlayMode::BossRaid);
  // The load brings the scale back to 1; otherwise the new run would start frozen.
  EXPECT_EQ(engine.Time().time_scale, 1);
  // Gameplay loads leave the cover up until the run has started.
  EXPECT_EQ(std::count(log.begin(), log.end(), "cover opens"), 0);
  handler.CompleteSceneLoadPresentation();
  EXPECT_EQ(std::count(log.begin(), log.end(), "cover opens"), 1);
}

TEST(SceneNames, MapEachGameSceneAndRefuseNone) {
  EXPECT_STREQ(GetSceneName(EGameScene::Lobby), "SceneLobby");
  EXPECT_STREQ(GetSceneName(EGameScene::GamePlay), "SceneGamePlay");
  EXPECT_STREQ(GetSceneName(EGameScene::Loading), "SceneLoading");
  EXPECT_THROW(GetSceneName(EGameScene::None), std::out_of_range);
}

}  // namespace
}  // namespace emberwall
