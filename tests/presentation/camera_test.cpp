/*
 * Checks the camera's fit to the window, its shake and the haptic buzz on nodes of a real engine.
 * Time moves only through engine.Frame(seconds), so the tests decide exactly when a component
 * reacts and how far a shake has run. The screen size and the shake templates are set through
 * static calls that reach beyond one engine, so the tests that change them put them back. Each
 * test ends with DestroyAll while the objects it lent to the components are still in scope.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "platform/platform_services.h"
#include "platform/vibration.h"
#include "player/save_fixture.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "presentation/camera/camera_resolution_scaler.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/camera/haptic_manager.h"

namespace emberwall {
namespace {

// Holds a screen size for one scope. The destructor does not clear the override but sets 1080 x
// 1920, so later code in the same process sees that size, whatever was there before.
struct ScreenSize {
  explicit ScreenSize(ember::Vec2 size) { CameraResolutionScaler::SetScreenSizeOverride(size); }
  ~ScreenSize() { CameraResolutionScaler::SetScreenSizeOverride({1080, 1920}); }
};

TEST(CameraResolutionScaler, FitsTheSizeToTheWindowsShapeOnceUnlessItFollows) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Camera");
  auto& camera = node.AddComponent<ember::scene::Camera>();
  auto& scaler = node.AddComponent<CameraResolutionScaler>();
  // With this factor the expected sizes agree with 15 * (1 + 0.5 * (1 - width / height)). For 1080
  // x 1920 that is 15 * (1 + 0.5 * 0.4375) = 18.28125, and for a square the added part is 0.
  scaler.scaleFactor = 0.5f;
  EXPECT_FLOAT_EQ(scaler.SizeFor({1000, 1000}), 15) << "a square window keeps the reference size";
  EXPECT_FLOAT_EQ(scaler.SizeFor({1080, 1920}), 18.28125f);

  ScreenSize window({1080, 1920});
  engine.Frame(0.016);
  EXPECT_FLOAT_EQ(OrthographicSize(camera), 18.28125f);
  // Zoom runs opposite to size: the larger view of 18.28125 units needs a zoom of about 0.82.
  EXPECT_FLOAT_EQ(camera.zoom, 15 / 18.28125f) << "the 1920 px view is 15 units at zoom 1";

  CameraResolutionScaler::SetScreenSizeOverride({1000, 1000});
  engine.Frame(0.016);
  EXPECT_FLOAT_EQ(OrthographicSize(camera), 18.28125f) << "without isUpdate it fits only once";
  scaler.isUpdate = true;
  engine.Frame(0.016);
  EXPECT_FLOAT_EQ(OrthographicSize(camera), 15);

  // A second camera named as `cm` takes the size and the main camera keeps its own.
  auto& other = engine.CreateScene("Other").AddChild("Virtual").AddComponent<ember::scene::Camera>();
  other.main = false;
  scaler.cm = other;
  // This window would give the main camera 18.28125 as well. It stays at 15 from the square
  // window, which shows that only the camera in `cm` is written.
  CameraResolutionScaler::SetScreenSizeOverride({1080, 1920});
  engine.Frame(0.016);
  EXPECT_FLOAT_EQ(OrthographicSize(other), 18.28125f);
  EXPECT_FLOAT_EQ(OrthographicSize(camera), 15);
  engine.DestroyAll();
}

std::filesystem::path TemplatesFolder() {
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets/templates")) return dir / "assets/templates";
    // The parent of the root is the root itself and never empty, so without this check the loop
    // would not end when no folder matches.
    if (dir == dir.parent_path()) break;
  }
  return "assets/templates";
}

TEST(CameraShakeController, AddsAnAnimatorToTheMainCameraAndShakesItBackToRest) {
  ember::Engine engine;
  ember::Templates templates(TemplatesFolder().string());
  // The controller is lent a pointer to a local object, so it must be set back to nullptr before
  // this test returns.
  CameraShakeController::UseTemplates(&templates);
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Main Camera");
  node.SetPosition({0, 3});
  auto& camera = node.AddComponent<ember::scene::Camera>();
  engine.Frame(0.016);
  ASSERT_EQ(node.GetComponent<ember::anim::Animator>(), nullptr);

  CameraShakeController* shake = CameraShakeController::Instance();
  ASSERT_NE(shake, nullptr);
  EXPECT_EQ(&shake->GetNode(), &node);
  EXPECT_EQ(CameraShakeController::Instance(), shake) << "one controller";
  std::set<std::string> variants;
  // If the four variants are equally likely, forty picks miss one of them about 4 times in 100,000
  // runs. The state is read straight after each call, with no frame between, so a shake must begin
  // at once.
  for (int i = 0; i < 40; ++i) {
    shake->PlayCamShake();
    variants.insert(shake->ShakeAnimator()->CurrentState());
  }
  EXPECT_EQ(variants, (std::set<std::string>{"shake1", "shake2", "shake3", "shake4"}));
  ASSERT_NE(node.GetComponent<ember::anim::Animator>(), nullptr) << "the camera had none: one was added";

  float largest = 0;
  // The offset swings through zero, so a single frame could show almost none. The largest length
  // over 0.3 seconds is kept instead.
  for (int i = 0; i < 10; ++i) {
    engine.Frame(0.03);
    largest = std::max(largest, std::hypot(camera.ShakeOffset().x, camera.ShakeOffset().y));
    EXPECT_FLOAT_EQ(node.Position().y, 3) << "the camera's own place is never keyed";
  }
  EXPECT_GT(largest, 0.02f);
  // Another 0.9 seconds outlast the shake. The offset must then be exactly zero, not just small.
  for (int i = 0; i < 30; ++i) engine.Frame(0.03);
  EXPECT_EQ(camera.ShakeOffset(), ember::Vec2(0, 0)) << "a finished shake hands the camera back";
  CameraShakeController::UseTemplates(nullptr);
  engine.DestroyAll();
}

// Reports success every time, so a false from PlayHaptic can't come from the device; the count
// shows how many calls got through.
struct CountingVibration final : ember::platform::Vibration {
  int calls = 0;
  bool Vibrate(int) override {
    ++calls;
    return true;
  }
};

TEST(HapticManager, BuzzesOnlyWhileTheSettingIsOnAtTheMomentOfTheCall) {
  testing::UseSmallCampaign campaign;
  ember::Engine engine;
  auto buzz = std::make_shared<CountingVibration>();
  engine.Service<ember::platform::PlatformServices>().SetVibration(buzz);
  ember::Node& services = engine.Persistent().AddChild("Services");  // as the start-up has them
  services.AddComponent<UserDataManager>();
  services.AddComponent<HapticManager>();
  EXPECT_FALSE(HapticManager::Ins().PlayHaptic()) << "no save yet: nothing to read, no buzz";
  UserDataManager::Ins().SetData(testing::EverySectionFilled());
  // An empty writer keeps the settings change below from writing a save file.
  UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
  HapticManager::Ins().Init();
  EXPECT_TRUE(HapticManager::Ins().PlayHaptic());
  // Init is not called again after this change, so the next PlayHaptic has to read the setting
  // itself.
  UserDataManager::Ins().GetUserData()->SettingData->SetVibrationSetting(false);  // the pause screen's switch
  EXPECT_FALSE(HapticManager::Ins().PlayHaptic());
  EXPECT_EQ(buzz->calls, 1);
  engine.DestroyAll();
}

}  // namespace
}  // namespace emberwall
