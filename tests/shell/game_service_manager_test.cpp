/*
 * Checks what the start-up services decide before and during play: whether a minimum version or a
 * store update blocks the player, and how actions that need the network wait for it. Services
 * builds an engine with a scripted store and network probe, and replaces the screens with flags
 * that the manager sets through callbacks. An update check looks at the remote minimum first and
 * asks the store only if that lets the player in. An online action runs at once or is parked until
 * a retry finds the network. Answers may take many frames, so the tests step the engine.
 */
#include "shell/game_service_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/error_reporting.h"
#include "platform/connectivity.h"
#include "platform/remote_config.h"
#include "shell/game_version_gate_checker.h"
#include "shell/platform_fakes.h"
#include "shell/play_app_update_manager.h"
#include "support/reports.h"
#include "support/temp_path.h"

namespace emberwall {
namespace {

class Services {
 public:
  // The components are members and already exist when this body runs. The fakes are handed over
  // here, before the first frame.
  explicit Services(const std::filesystem::path& folder) {
    testing::Platform(engine).SetRemote(
        std::make_shared<ember::platform::FileRemoteConfig>(folder / "remote_config.json"));
    testing::Platform(engine).SetStore(store);
    testing::Platform(engine).SetProbe(probe);
    // The callbacks read the members when called, so a test moves the manager to another scene
    // just by changing scene_name.
    manager.SetShell({.active_scene = [this] { return scene_name; },
                      .enable_loading = [this](bool on) { loading = on; },
                      .enable_no_internet = [this](bool on) { no_internet = on; },
                      .set_startup_loading_status = [this](std::string_view text) { status = text; }});
    // The screen is only a flag and a counter. A test closes it by clearing popup_open, and
    // popup_opens shows how often it was asked for.
    PlayAppUpdateManager::SetUpdateScreen(
        {.is_open = [this] { return popup_open; }, .open = [this] { popup_open = true, ++popup_opens; }});
  }
  // The update screen is static and its callbacks point into this object, so they have to be
  // cleared before the object is gone.
  ~Services() { PlayAppUpdateManager::SetUpdateScreen({}); }

  // Steps the engine until the task is done. The default limit of 30 seconds is longer than the 20
  // second store timeout, so a check that times out can still finish. A task that never ends fails
  // the test and gives a default value, because its result must not be read.
  template <typename T>
  T Finish(ember::Task<T> task, double seconds = 30) {
    for (double t = 0; !task.Done() && t < seconds; t += 0.1) engine.Frame(0.1);
    EXPECT_TRUE(task.Done());
    return task.Done() ? task.Result() : T{};
  }
  void SetOnline(bool online) { engine.Service<ember::platform::Connectivity>().SetOnline(online); }

  ember::Engine engine;
  // Each of these members is built from one above it: the scene from the engine, the services node
  // from the scene, the components from that node. The order has to stay.
  ember::Node& scene = engine.CreateScene("SceneLoading");
  // The test keeps its own pointer to the store and the probe, so it can change their answers
  // after the platform has received them.
  std::shared_ptr<testing::ScriptedStore> store = std::make_shared<testing::ScriptedStore>();
  std::shared_ptr<testing::ScriptedProbe> probe = std::make_shared<testing::ScriptedProbe>();
  // The start-up's services on their node.
  ember::Node& services = scene.AddChild("Services");
  PlayAppUpdateManager& updates = services.AddComponent<PlayAppUpdateManager>();
  GameServiceManager& manager = services.AddComponent<GameServiceManager>();
  std::string scene_name = "SceneLoading";
  bool loading = false;
  bool no_internet = false;
  std::string status;
  bool popup_open = false;
  int popup_opens = 0;
};

class ServiceGate : public ::testing::Test {
 protected:
  // Clears what an interrupted run may have left behind. The folder has to exist before
  // WriteRemote, since opening a file stream does not create folders.
  ServiceGate() {
    folder = ember::testing::TempPath("emberwall_gate");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ServiceGate() override { std::filesystem::remove_all(folder); }
  // Each call replaces the whole file. The stream closes at the end of the statement, so the text
  // is written out before anyone reads it.
  void WriteRemote(const std::string& text) const { std::ofstream(folder / "remote_config.json") << text; }

  std::filesystem::path folder;
};

TEST(VersionOrder, ComparesWholeNumberPartsThenPartCounts) {
  struct Case {
    const char* latest;
    const char* current;
    bool newer;
  };
  // Parts compare as numbers, so 1.10 is newer than 1.9 although it sorts before it as text. With
  // equal parts the longer version wins: 1.2.0 is newer than 1.2. A part that is no number does
  // not end the comparison, as x.3 against y.2 shows, and an empty version on either side gives
  // false.
  const Case cases[] = {{"2.0.1", "2.0.0", true}, {"1.10", "1.9", true},  {"1.2.0", "1.2", true},
                        {"1.2", "1.2.0", false},  {"1.9", "1.10", false}, {"2.0", "2.0", false},
                        {"abc", "1", false},      {"x.3", "y.2", true},   {"1.x", "1.0", false},
                        {"", "1", false},         {"3", "", false}};
  for (const Case& c : cases)
    EXPECT_EQ(GameVersionGateChecker::IsVersionNewer(c.latest, c.current), c.newer)
        << c.latest << " vs " << c.current;
}

TEST_F(ServiceGate, BlocksOnlyWhenForcedAndTheMinimumIsNewer) {
  struct Case {
    const char* minimum;
    bool forced;
    const char* app;
    bool blocked;
  };
  // The first two rows differ only in the force flag, which shows that a newer minimum alone does
  // not block. A minimum that is no version, or one equal to the app's, lets the player in.
  const Case cases[] = {{"2.0.1", true, "2.0.0", true},
                        {"2.0.1", false, "2.0.0", false},
                        {"1.2.0", true, "1.2", true},
                        {"abc", true, "1", false},
                        {"2.0.0", true, "2.0.0", false}};
  for (const Case& c : cases) {
    WriteRemote(std::string(R"({"minimum_supported_version": ")") + c.minimum + R"(", "force_update": )" +
                (c.forced ? "true" : "false") + "}");
    // Built anew for each case, so the counters start at zero, and only after the file is written,
    // so the config is there whenever it is read.
    Services services(folder);
    services.manager.SetAppVersion(c.app);
    // An allowed version gives false as well, because the scripted store offers no update unless
    // told to.
    EXPECT_EQ(services.Finish(services.manager.CheckStoreUpdateAsync()), c.blocked) << c.minimum;
    EXPECT_EQ(services.popup_opens, c.blocked ? 1 : 0) << c.minimum;
    EXPECT_EQ(services.store->requests, c.blocked ? 0 : 1) << "the store decides when the minimum allows";
    bool found = false;
    for (const auto& [key, value] : CrashReportingService::Context())
      if (key == "remote_config_update_check") found = value == (c.blocked ? "blocked" : "allowed");
    EXPECT_TRUE(found) << c.minimum;
  }
}

TEST_F(ServiceGate, ADamagedMissingOrMistypedRemoteConfigLetsThePlayerIn) {
  // The empty text stands for no file at all and has to come first, since the later passes leave a
  // file in the folder. The second is cut off in mid-word, and the third is valid JSON with a
  // string where a boolean belongs.
  for (const char* text : {"", "{\"force_update\": tr", "{\"force_update\": \"yes\"}"}) {
    if (*text) WriteRemote(text);
    ember::testing::ExpectReports reports;
    ::testing::internal::CaptureStderr();
    // Made after the capture and the report collector have started, so messages from its
    // construction are caught too.
    Services services(folder);
    services.manager.SetAppVersion("1.0");
    EXPECT_FALSE(services.Finish(services.manager.CheckStoreUpdateAsync())) << text;
    // Ends the capture on every pass, because GoogleTest allows only one capture of standard error
    // at a time.
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(services.popup_opens, 0);
    bool mistyped = std::string_view(text).find("yes") != std::string_view::npos;
    bool named = false;
    for (const std::string& report : reports.Reports())
      named = named || report.find("RemoteConfig") != std::string::npos;
    EXPECT_EQ(named, mistyped) << "a wrong type is reported under RemoteConfig";
    EXPECT_EQ(reports.Count() == 0, !mistyped) << "a damaged or missing file is no error of the game";
    // Picks out the text that was cut off. Only for that one is a message naming the file
    // required.
    if (std::string_view(text).ends_with(": tr"))
      EXPECT_NE(said.find("remote_config.json"), std::string::npos)
          << "standard error says which file and why";
  }
}

TEST_F(ServiceGate, TheStoreCheckAnswersTrueOnlyForAnOfferedUpdateAndGivesUpAfterTwentySeconds) {
  // Only 2 and 3 count as an offered update.
  const std::pair<int, bool> availabilities[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (auto [availability, offered] : availabilities) {
    Services services(folder);
    services.store->info->availability = availability;
    EXPECT_EQ(services.Finish(PlayAppUpdateManager::Ins().CheckForUpdateAsync()), offered) << availability;
  }
  Services services(folder);
  // The store never finishes its answer, so only the timeout can end the check. It is tested from
  // both sides: still waiting at 19.8 seconds, ended with false at 20.2.
  services.store->info->done = false;
  ember::Task<bool> check = PlayAppUpdateManager::Ins().CheckForUpdateAsync();
  testing::RunFrames(services.engine, 19.8);
  EXPECT_FALSE(check.Done());
  testing::RunFrames(services.engine, 0.4);
  ASSERT_TRUE(check.Done());
  EXPECT_FALSE(check.Result());

  services.store->info->done = true;
  services.store->info->error_code = -6;
  // Starts collecting only now, so the count covers the failed query and not the timeout before
  // it.
  ember::testing::ExpectReports reports;
  EXPECT_FALSE(services.Finish(PlayAppUpdateManager::Ins().CheckForUpdateAsync()));
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0], "Get update info failed: -6");
}

TEST_F(ServiceGate, AnUpdateFoundOnResumeInARunWaitsForTheLobby) {
  Services services(folder);
  services.scene_name = "SceneLobby";
  // The first check, made in the lobby, finds nothing. It accounts for the one store request
  // counted further down.
  EXPECT_FALSE(services.Finish(services.manager.CheckStoreUpdateAsync()));
  services.scene_name = "SceneGamePlay";
  services.store->info->availability = 2;
  // Pausing and resuming is what asks for a new check. The scene is a run at this point, so the
  // check is held back until the lobby.
  services.manager.OnApplicationPause(true);
  services.manager.OnApplicationPause(false);
  testing::RunFrames(services.engine, 1);
  EXPECT_EQ(services.store->requests, 1) << "no check inside a run";
  EXPECT_EQ(services.popup_opens, 0);
  services.scene_name = "SceneLobby";
  testing::RunFrames(services.engine, 0.2);
  EXPECT_EQ(services.store->requests, 2) << "the next lobby frame checks at once";
  EXPECT_TRUE(services.manager.IsStoreUpdateRequired());
  EXPECT_EQ(services.popup_opens, 1);
  services.popup_open = false;  // the player closed it
  testing::RunFrames(services.engine, 0.1);
  EXPECT_EQ(services.popup_opens, 2) << "it comes back on the next frame";
  // The update is still required here, yet the check answers false because the scene is a run.
  services.scene_name = "SceneGamePlay";
  EXPECT_FALSE(services.Finish(services.manager.CheckStoreUpdateAsync())) << "a run is never blocked";
}

// Adds nothing to the fixture. It only groups the tests below under a name of their own.
class OnlineActions : public ServiceGate {};

TEST_F(OnlineActions, AnActionParkedOfflineRunsOnceWhenARetryFindsTheNetwork) {
  Services services(folder);
  services.SetOnline(false);
  ember::Node& owner = services.scene.AddChild("CanvasWin");
  int runs = 0;
  // The owner's node bounds the life of the action. A finished task does not mean that the action
  // ran, only that it ran or was parked.
  ember::Task<> parked = services.manager.ExecuteOnlineAction(owner, [&] { ++runs; });
  EXPECT_TRUE(parked.Done()) << "the call ends once the action is parked";
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(services.no_internet);
  EXPECT_EQ(services.status, "No internet connection");

  services.engine.SetTimeScale(0);  // a card choice paused the run behind the notice
  services.no_internet = false;     // the retry button closes the notice first
  services.manager.CheckInternetConnection();
  EXPECT_TRUE(services.loading);
  // The time scale is zero, so a wait in game time would never end and the loading screen would
  // stay up.
  testing::RunFrames(services.engine, 3.2);
  EXPECT_FALSE(services.loading) << "the retry waits in real time";
  EXPECT_TRUE(services.no_internet) << "still offline: the notice again";
  EXPECT_EQ(runs, 0);

  // The failed retry did not drop the action. It is still parked and runs on the next retry that
  // finds the network.
  services.SetOnline(true);
  services.no_internet = false;
  services.manager.CheckInternetConnection();
  testing::RunFrames(services.engine, 3.2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(services.no_internet);
  EXPECT_FALSE(services.manager.HasPendingOnlineAction());
  // Nothing is parked any more, so this retry goes through without running anything.
  services.manager.CheckInternetConnection();
  testing::RunFrames(services.engine, 3.2);
  EXPECT_EQ(runs, 1) << "once";
}

TEST_F(OnlineActions, AParkedActionWhoseOwnerIsGoneNeverRunsAndANewerOneReplacesIt) {
  Services services(folder);
  services.SetOnline(false);
  ember::Node& first_owner = services.scene.AddChild("CanvasDailyLogin");
  ember::Node& second_owner = services.scene.AddChild("CanvasShop");
  std::vector<std::string> runs;
  services.manager.ExecuteOnlineAction(first_owner, [&] { runs.push_back("first"); });
  // There is room for one parked action, so this one pushes out the first although the first owner
  // is still there.
  services.manager.ExecuteOnlineAction(second_owner, [&] { runs.push_back("second"); });
  // Destroyed before the network is back, so the retry finds an action without an owner. The one
  // it replaced does not come back in its place.
  second_owner.Destroy();
  services.SetOnline(true);
  services.manager.CheckInternetConnection();
  testing::RunFrames(services.engine, 3.2);
  EXPECT_TRUE(runs.empty()) << "the first was replaced and the second's owner is gone";
}

TEST_F(OnlineActions, OnlineActionsRunAtOnceAndTheCheckAddressIsAskedOffTheFrameLoop) {
  Services services(folder);
  int runs = 0;
  services.manager.ExecuteOnlineAction(ember::Lifetime::Static(), [&] { ++runs; });
  // No frame has run, so the action was called inside ExecuteOnlineAction itself.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(services.probe->urls.empty()) << "no address: nothing is asked";

  const std::filesystem::path file = folder / "GameServiceDataConfig.json";
  EXPECT_FALSE(GameServiceDataConfig::Load(file.string())) << "no file: no addresses";
  std::ofstream(file) << R"({"urlCheckConnection": "https://check.example/generate_204"})";
  std::optional<GameServiceDataConfig> config = GameServiceDataConfig::Load(file.string());
  // The value is read right below, so the test has to stop here if the file did not load. A key
  // left out of the file gives an empty string and is no failure.
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->urlStore.empty());
  services.manager.SetServiceConfig(*config);
  // Without an answer set, the probe keeps the request open until the test calls Answer, which
  // leaves time to see that frames go on.
  services.probe->answer_at_once.reset();
  ember::Task<> waiting = services.manager.ExecuteOnlineAction(ember::Lifetime::Static(), [&] { ++runs; });
  testing::RunFrames(services.engine, 1);
  EXPECT_FALSE(waiting.Done()) << "frames go on while the request runs";
  services.probe->Answer(false);
  testing::RunFrames(services.engine, 0.1);
  EXPECT_TRUE(waiting.Done());
  // The 1 is from the first action. The second was parked when the request failed and has not run.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(services.no_internet) << "a failed request is offline";
  EXPECT_EQ(services.probe->urls, std::vector<std::string>{"https://check.example/generate_204"});
}

}  // namespace
}  // namespace emberwall
