// The start-up screens: the loading bar fills over its own time in real time whatever happens meanwhile,
// and the automatic login runs once at a time and can run again after a failure.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/completion_source.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/error_reporting.h"
#include "foundation/string_tables.h"
#include "presentation/screens/canvas_startup_loading.h"
#include "presentation/screens/canvas_startup_login.h"
#include "presentation/screens/ui_manager.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Members initialise in the order they stand, and the later ones hang on the earlier: engine,
// scene, node, then the screen and its parts. Keep that order.
struct LoadingTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneStartup");
  ember::Node& node = MakeNode();
  CanvasStartupLoading& screen = MakeScreen();
  ember::Node& holder = node.AddChild("Bar");
  ember::ui::Slider& slider = holder.AddChild("Slider").AddComponent<ember::ui::Slider>();
  ember::ui::Label& percent = node.AddChild("Percent").AddComponent<ember::ui::Label>();
  ember::ui::Label& label = node.AddChild("Label").AddComponent<ember::ui::Label>();
  ember::ui::Label& version = node.AddChild("Version").AddComponent<ember::ui::Label>();
  LocalizeStringEvent& localized = node.AddChild("Localized").AddComponent<LocalizeStringEvent>();
  int percent_writes = 0;

  // Switched off before the screen goes on it. The constructor switches it on as its last step, so
  // the fields and the string table are in place by the time the node is active.
  ember::Node& MakeNode() {
    ember::Node& made = scene.AddChild("Loading");
    made.SetActive(false);
    return made;
  }
  CanvasStartupLoading& MakeScreen() { return node.AddComponent<CanvasStartupLoading>(); }
  LoadingTest() {
    screen.goLoadingBar = &holder;
    screen.slider = &slider;
    screen.txtPercent = &percent;
    screen.txtLoading = &label;
    screen.txtVersion = &version;
    screen.lseLoading = &localized;
    localized.table = "Startup";
    localized.key = "Loading";
    CanvasStartupLoading::AppVersion() = "1.2.3";
    StringTables::Of(engine).LoadTable(
        "Startup", "key\ten-US\tja-JP\tvi-VN\tko-KR\nLoading\tLoading {0}%\t{0}%\t{0}%\t{0}%\n",
        "Startup.tsv");
    StringTables::Of(engine).SelectLocale("en-US");
    node.SetActive(true);
  }
  // Counts the frames that change the percent text. The small margin keeps a rounded sum of steps
  // from adding a frame, so one second is 60 frames. It reads the label, so it must not run once
  // the screen is destroyed.
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
      const std::string before = percent.Text();
      engine.Frame(1.0 / 60);
      if (percent.Text() != before) ++percent_writes;
    }
  }
};

// Half full after one second means a fill of about two: some 120 frames at roughly 0.83 percent a
// frame. No whole percent is skipped at that pace, so the number of writes is exact.
TEST_F(LoadingTest, TheBarFillsOverItsTimeInRealTimeAndOnlyRewritesANewPercent) {
  engine.Frame(1.0 / 60);
  EXPECT_EQ(version.Text(), "1.2.3");
  EXPECT_EQ(label.Text(), "Loading 0%") << "the label gets its percent once the texts are ready";
  engine.SetTimeScale(0);
  screen.StartLoadingBar();
  screen.StartLoadingBar();  // the same frame: still one fill
  EXPECT_TRUE(holder.ActiveSelf());
  EXPECT_EQ(percent.Text(), "Loading: 1%") << "the first step counts the frame at hand";
  Frames(1);
  EXPECT_TRUE(screen.LoadingRunning());
  EXPECT_NEAR(slider.Value(), 0.5f, 0.02f);
  Frames(1.1);
  EXPECT_FALSE(screen.LoadingRunning());
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_EQ(percent.Text(), "Loading: 100%");
  // The 1% was written inside StartLoadingBar, before Frames began to compare, so it is not in the
  // count.
  EXPECT_EQ(percent_writes, 99) << "one write per whole percent, from 2 to 100";
  EXPECT_EQ(label.Text(), "Loading 0%") << "the label keeps the percent of the last reset";
  EXPECT_FALSE(UIManager::Exists()) << "the start-up screens are not managed screens";
}

TEST_F(LoadingTest, ABarOfNoTimeIsFullAtOnce) {
  screen.loadTime = 0;
  screen.StartLoadingBar();
  // No frame has run, so the full bar has to come from StartLoadingBar itself.
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_EQ(screen.Percent(), 100);
  EXPECT_FALSE(screen.LoadingRunning());
}

ember::Task<> AwaitLoading(CanvasStartupLoading* screen, bool* done) {
  co_await screen->WaitLoadingComplete();
  *done = true;
}

TEST_F(LoadingTest, DestroyingTheScreenMidFillEndsTheFillAndItsWaiters) {
  bool done = false;
  screen.StartLoadingBar();
  AwaitLoading(&screen, &done);
  Frames(0.5);
  EXPECT_FALSE(done);
  // The bar is about a quarter full here and the six frames below add a tenth of a second, so it
  // is the destruction that releases the waiter, not a finished fill.
  node.Destroy();
  // The labels went with the screen, so the frames run without reading them.
  for (int i = 0; i < 6; ++i) engine.Frame(1.0 / 60);
  EXPECT_TRUE(done);
}

struct LoginTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneStartup");
  CanvasStartupLogin& login = scene.AddChild("Login").AddComponent<CanvasStartupLogin>();
  ember::CompletionSource<bool> answer;
  int calls = 0;
  bool fail = false;

  // The source is copied into the coroutine, and the copies share one result: setting it on the
  // fixture's `answer` ends the wait. The throw happens inside the coroutine, so it reaches the
  // login through the task and not out of this call.
  static ember::Task<bool> Run(ember::CompletionSource<bool> answer, bool fail) {
    if (fail) throw std::runtime_error("the save folder is gone");
    co_return co_await answer.Task();
  }
  LoginTest() {
    ErrorReportingService::Reset();
    login.startLocalGame = [this] {
      // Counted before Run, so a login that fails counts too. `fail` and `answer` are read at the
      // time of the call.
      ++calls;
      return Run(answer, fail);
    };
  }
};

TEST_F(LoginTest, ALoginRunsOnceAtATimeAndAgainAfterAFailure) {
  login.StartAutomaticLogin();
  login.StartAutomaticLogin();
  EXPECT_EQ(calls, 1) << "a second call while the first runs does nothing";
  EXPECT_TRUE(login.IsStartingLogin());
  answer.SetResult(true);
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(login.IsStartingLogin());

  fail = true;
  {
    ember::testing::ExpectReports reports;
    login.StartAutomaticLogin();
    engine.Frame(1.0 / 60);
    EXPECT_GE(reports.Count(), 1u) << "the failure is recorded";
  }
  EXPECT_FALSE(login.IsStartingLogin()) << "and swallowed, so the next call may retry";
  fail = false;
  // The old source already holds its result and would let this login end at once. The third call
  // is this retry, after the first login and the failed one.
  answer = {};
  login.StartAutomaticLogin();
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace emberwall
