/*
 * Opens the app on a virtual or headless window and steps it to check its timing, pausing, input
 * routing and drawing. OpenApp fixes the seed, the date and the assets folder, so the tests get
 * known values. Injected window events take effect when the app next runs a frame, so a test steps
 * or runs it before reading the outcome.
 */
#include "engine/app/app.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/window/window.h"

namespace ember::app {
namespace {

// Returns null when opening fails. The ASSERT macros need a function returning void, so the error
// is recorded here with EXPECT and each caller asserts the pointer before using it.
std::unique_ptr<App> OpenApp(WindowKind kind, int width = 270, int height = 480, bool virtual_clock = true) {
  std::string error;
  auto utc = std::make_shared<ManualUtcClock>(UtcClock::kUnixEpochTicks);
  AppSetup setup;
  setup.window = kind;
  setup.width = width;
  setup.height = height;
  setup.seed = 7;
  setup.utc = utc;
  setup.assets = "/nonexistent";
  setup.sound_device = false;
  setup.virtual_clock = virtual_clock;
  auto app = App::Open(setup, error);
  EXPECT_TRUE(app) << error;
  return app;
}

TEST(App, VirtualClockRunsExactFramesAndKeepsTheInjectedClocks) {
  auto app = OpenApp(WindowKind::kVirtual);
  ASSERT_TRUE(app);
  EXPECT_FALSE(app->CanDraw());
  EXPECT_FALSE(app->Sound());  // no baked sounds there: silent, not a failure
  for (int i = 0; i < 120; ++i) app->Step();
  const FrameTime& time = app->GetEngine().Time();
  EXPECT_EQ(time.frame, 120u);
  // 120 frames at sixty a second make 2 s, however long the loop really took.
  EXPECT_NEAR(time.time, 2.0, 1e-9);
  EXPECT_EQ(app->GetEngine().Utc().NowTicks(), UtcClock::kUnixEpochTicks);  // game time leaves the date be
  // A second generator with the setup's seed gives the same first number, so the 120 frames drew
  // nothing from the engine's own.
  Random same(7);
  EXPECT_EQ(app->GetEngine().Rng().NextU64(), same.NextU64());
}

TEST(App, RealClockKeepsToSixtyFramesASecond) {
  auto app = OpenApp(WindowKind::kVirtual, 270, 480, /*virtual_clock=*/false);
  ASSERT_TRUE(app);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 12; ++i) app->Step();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Twelve steps have eleven gaps between them, about 0.18 s. There is no upper limit, since a
  // busy machine may take longer.
  EXPECT_GE(seconds, 11 * kFrameSeconds);  // the first frame may start at once
  // Game time follows the real time that passed, not a fixed step.
  EXPECT_NEAR(app->GetEngine().Time().time, seconds, 3 * kFrameSeconds);
}

TEST(App, TakesQuitPauseAndFocusAndPassesTheRestOn) {
  auto app = OpenApp(WindowKind::kVirtual);
  ASSERT_TRUE(app);
  std::vector<window::InputType> routed;
  app->SetInputRoute([&](const window::InputEvent& e) { routed.push_back(e.type); });
  auto inject = [&](window::InputType type) {
    window::InputEvent event;
    event.type = type;
    app->GetWindow().Inject(event);
  };

  // A scale other than 1 lets the later check tell a restored scale from one merely reset.
  app->GetEngine().SetTimeScale(0.5f);
  inject(window::InputType::Minimised);
  inject(window::InputType::FocusLost);
  app->Step();
  EXPECT_TRUE(app->Paused());
  EXPECT_FALSE(app->Focused());
  // Read after the step that handled the pause, so the next step alone is judged.
  double held = app->GetEngine().Time().time;
  app->Step();
  EXPECT_EQ(app->GetEngine().Time().time, held);  // paused: game time stands, frames go on

  inject(window::InputType::Restored);
  inject(window::InputType::FocusGained);
  inject(window::InputType::PointerDown);
  app->Step();
  EXPECT_FALSE(app->Paused());
  EXPECT_TRUE(app->Focused());
  EXPECT_EQ(app->GetEngine().Time().time_scale, 0.5f);  // the scale before the pause comes back

  inject(window::InputType::Quit);
  int frames = 0;
  // The limit of 100 keeps the test from hanging if the quit is ignored; the check below then
  // fails instead.
  app->Run([&] { return ++frames > 100; });
  EXPECT_TRUE(app->QuitRequested());
  EXPECT_LT(frames, 3);
  EXPECT_EQ(routed, std::vector<window::InputType>{window::InputType::PointerDown});
}

TEST(App, ShotDrawsTheListsAtTheWindowSize) {
  auto app = OpenApp(WindowKind::kHeadless, 270, 480);
  ASSERT_TRUE(app);
  ASSERT_TRUE(app->CanDraw());
  app->AddDrawer([](FrameLists& lists) {
    // The lower half of the UI in red, over the world.
    lists.ui.Add(
        render::MakeQuad(Affine(), Box{{0, 0}, {1080, 960}}, Box{{0, 0}, {1, 1}}, 0, Color{1, 0, 0, 1}));
  });
  app->Step();
  render::Image shot = app->Shot();
  ASSERT_EQ(shot.width, 270);
  ASSERT_EQ(shot.height, 480);
  // Four bytes a pixel, rows counted from the top: (135, 400) starts at byte (400 × 270 + 135) × 4
  // = 432540. The UI counts y from the bottom, so the quad up to 960 of 1920 covers image rows 240
  // and below.
  auto pixel = [&](int x, int y) { return &shot.rgba[(static_cast<std::size_t>(y) * 270 + x) * 4]; };
  EXPECT_EQ(pixel(135, 400)[0], 255);  // bottom: red
  EXPECT_EQ(pixel(135, 400)[1], 0);
  EXPECT_LT(pixel(135, 80)[0], 60);  // top: the clear colour
}

}  // namespace
}  // namespace ember::app
