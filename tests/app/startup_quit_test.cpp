#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_startup.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/waves/mob_manager.h"
#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/error_reporting.h"
#include "platform/quit_signal.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_anim/item_fly_to_slot_controller.h"
#include "presentation/widgets/floating_notification.h"

namespace emberwall {
namespace {

namespace fs = std::filesystem;

// The game's doors to its content point at the app's templates, which go with the app: later tests must not
// find them.
void ForgetTemplates() {
  PoolManager::SetTemplates(nullptr);
  UIManager::SetTemplates(nullptr);
  MobManager::UseTemplates(nullptr);
  FloatingNotificationInstance::UseTemplates(nullptr);
  CanvasContentUpdatePending::UseTemplates(nullptr);
  GameManager::SetTemplates(nullptr);
  MapBoundsManager::UseTemplates(nullptr);
  CameraShakeController::UseTemplates(nullptr);
  ItemFlyToSlotController::UseTemplates(nullptr);
}

// The real game on a window-less app over the baked assets, started on the save of a player past the
// tutorials and stepped until the lobby shows.
std::unique_ptr<ember::app::App> OpenGameAtLobby(const char* assets, const fs::path& folder) {
  fs::copy_file(fs::path(EMBERWALL_TEST_SAVES).parent_path() / "play" / "saves" / "plain_lobby.json",
                folder / "userdata.json");
  ember::app::AppSetup setup;
  setup.window = ember::app::WindowKind::kVirtual;
  setup.assets = assets;
  setup.data = folder;
  setup.sound_device = false;
  setup.virtual_clock = true;
  std::string error;
  std::unique_ptr<ember::app::App> app = ember::app::App::Open(setup, error);
  EXPECT_TRUE(app) << error;
  if (!app) return nullptr;
  StartGame(*app, folder);
  for (int frame = 0; frame < 60 * 15 && !app->GetEngine().FindScene("SceneLobby"); ++frame) app->Step();
  EXPECT_NE(app->GetEngine().FindScene("SceneLobby"), nullptr) << "start-up did not reach the lobby";
  return app;
}

// The real game on a window-less app over the baked assets: start-up to the lobby, then a change that is
// still waiting for its debounced write when SIGTERM comes.
TEST(StartupQuit, SigtermWritesThePendingChangeBeforeTheGameGoes) {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !fs::exists(fs::path(assets) / "templates" / "Scenes" / "Startup.xml"))
    GTEST_SKIP() << "the assets are not baked";
  char pattern[] = "/tmp/emberwall-quit-XXXXXX";
  fs::path folder = mkdtemp(pattern);
  {
    std::unique_ptr<ember::app::App> app = OpenGameAtLobby(assets, folder);
    ASSERT_TRUE(app && app->GetEngine().FindScene("SceneLobby"));

    UserDataManager& save = UserDataManager::Ins();
    save.GetUserData()->ProfileData->userName.Set("Quit Tester");
    save.MarkDirty("ChangeName");
    ASSERT_TRUE(save.IsDirty());

    ember::platform::InstallQuitSignals();
    std::raise(SIGTERM);
    RunGame(*app, ember::platform::QuitSignalled);
    ember::platform::ClearQuitSignal();
  }
  ForgetTemplates();
  std::ifstream file(folder / "userdata.json");
  std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(text.find("\"Quit Tester\""), std::string::npos);
  fs::remove_all(folder);
}

// A boss's death shakes the camera: the shake reads its states from the game's templates, which the
// start-up must have handed over, or the first boss slain ends the run with an error.
TEST(StartupQuit, TheCameraShakeReadsTheGamesTemplates) {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !fs::exists(fs::path(assets) / "templates" / "Scenes" / "Startup.xml"))
    GTEST_SKIP() << "the assets are not baked";
  char pattern[] = "/tmp/emberwall-shake-XXXXXX";
  fs::path folder = mkdtemp(pattern);
  {
    std::unique_ptr<ember::app::App> app = OpenGameAtLobby(assets, folder);
    ASSERT_TRUE(app && app->GetEngine().FindScene("SceneLobby"));
    // The lobby draws no field; a camera such as a run's stands in for the one a boss's death shakes.
    app->GetEngine().FindScene("SceneLobby")->AddChild("Camera").AddComponent<ember::scene::Camera>();
    CameraShakeController* shaker = CameraShakeController::Instance();
    ASSERT_NE(shaker, nullptr);
    EXPECT_NO_THROW(shaker->PlayCamShake());
    EXPECT_NE(shaker->ShakeAnimator(), nullptr);
    app->Step();
  }
  ForgetTemplates();
  fs::remove_all(folder);
}

// A crash report from the lobby tells the game's state and mode: the start-up hands the run's keys to the
// crash reports.
TEST(StartupQuit, ACrashReportTellsTheGamesStateAndMode) {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !fs::exists(fs::path(assets) / "templates" / "Scenes" / "Startup.xml"))
    GTEST_SKIP() << "the assets are not baked";
  char pattern[] = "/tmp/emberwall-context-XXXXXX";
  fs::path folder = mkdtemp(pattern);
  {
    std::unique_ptr<ember::app::App> app = OpenGameAtLobby(assets, folder);
    ASSERT_TRUE(app && app->GetEngine().FindScene("SceneLobby"));
    CrashReportingService::TrackOperation("Test", "in the lobby");
    std::map<std::string, std::string> keys;
    for (const auto& [key, value] : CrashReportingService::Context()) keys[key] = value;
    EXPECT_EQ(keys["game_state"], "MainMenu");
    EXPECT_TRUE(keys.contains("game_mode"));
    EXPECT_EQ(keys["active_scene"], "SceneLobby");
  }
  ForgetTemplates();
  CrashReportingService::SetGameplayContextProvider(nullptr);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace emberwall
