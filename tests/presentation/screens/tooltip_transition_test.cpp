// Tooltips close on their own time (game time) or on a tap outside their protected areas; the scene-change
// cover runs its iris and its loading bar in real time and ends switched off.
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "presentation/screens/canvas_tooltip.h"
#include "presentation/screens/canvas_transition.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

using ember::Vec2;

// `closes` counts the tooltip's close events. It is initialised after MakeTooltip has subscribed,
// so the event must not fire while the fixture is being built.
struct TooltipTest : ember::ui::testing::UiFixture {
  ember::Node& tooltip_node = canvas_node.AddChild("Tooltip");
  CanvasTooltip& tooltip = MakeTooltip();
  ember::ui::Rect& bubble = AddRect(tooltip_node, "Bubble", {400, 200}, {0, 300});
  int closes = 0;

  CanvasTooltip& MakeTooltip() {
    // Switched off first, so that the first opening is the test's own EnableObject(true).
    tooltip_node.SetActive(false);
    tooltip_node.AddComponent<ember::ui::Rect>();
    CanvasTooltip& made = tooltip_node.AddComponent<CanvasTooltip>();
    made.OnClose.Add(ember::Lifetime::Static(), [this] { ++closes; });
    return made;
  }
  bool Open() const { return tooltip_node.ActiveSelf(); }
};

// Two seconds of game time pass, then five with the clock stopped, so a wait in real time would be
// long over. After the restart the tooltip is still open at 2.9 seconds and closed by 3.1; a wait
// that kept its first two seconds would have ended after one.
TEST_F(TooltipTest, ClosesAfterItsTimeOfGameTimeAndARestartRestartsTheWait) {
  tooltip.isAutoClose = true;
  tooltip.timeClose = 3;
  tooltip.EnableObject(true);
  Frames(2);
  engine.SetTimeScale(0);
  Frames(5);
  EXPECT_TRUE(Open()) << "paused: the wait stands still";
  engine.SetTimeScale(1);
  // Switched off and on again: the full three seconds once more.
  tooltip.EnableObject(false);
  tooltip.EnableObject(true);
  Frames(2.9);
  EXPECT_TRUE(Open());
  Frames(0.2);
  EXPECT_FALSE(Open());
  // The switch-off by EnableObject(false) above raised no close event; the one counted is the
  // timed close.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(UIManager::Exists()) << "a tooltip is not a managed screen";
}

// The bubble is 400 by 200 with its centre 300 above the canvas centre (540, 960), so it covers x
// 340 to 740 and y 1160 to 1360. The opening tap at the centre therefore lies outside it, and the
// tap at (540, 1260) hits its middle.
TEST_F(TooltipTest, ATapInsideAProtectedAreaKeepsItOpenAndOneOutsideClosesIt) {
  tooltip.isClickToClose = true;
  tooltip.areaNotClosed = {&bubble};
  Frame();
  // The tap that opens the tooltip comes before it, in the same frame.
  Tap({540, 960});
  tooltip.EnableObject(true);
  Frames(0.1);
  EXPECT_TRUE(Open()) << "the opening tap is not a tap outside";
  Tap({540, 1260});
  Frames(0.1);
  EXPECT_TRUE(Open()) << "inside the bubble";
  Tap({100, 100});
  Frame();
  EXPECT_FALSE(Open());
  EXPECT_EQ(closes, 1);
  // With no protected area any tap closes it, after the frame it opened in.
  tooltip.areaNotClosed.clear();
  tooltip.EnableObject(true);
  Frame();
  // The same point that was protected before now closes the tooltip. The frame before it keeps
  // this tap apart from the opening.
  Tap({540, 1260});
  Frame();
  EXPECT_FALSE(Open());
  EXPECT_EQ(closes, 2);
}

struct TransitionTest : ember::ui::testing::UiFixture {
  ember::Node& node = canvas_node.AddChild("Transition");
  CanvasTransition& cover = node.AddComponent<CanvasTransition>();
  ember::Node& mask = node.AddChild("Mask");
  ember::Node& root = node.AddChild("Root");
  ember::Node& container = node.AddChild("Loading");
  ember::ui::Slider& slider = container.AddChild("Bar").AddComponent<ember::ui::Slider>();
  ember::ui::Label& progress = container.AddChild("Progress").AddComponent<ember::ui::Label>();
  int finished = 0;

  TransitionTest() {
    cover.tfMask = &mask;
    cover.tfRoot = &root;
    cover.goContainer = &container;
    cover.slider = &slider;
    cover.txtProgress = &progress;
    // The event is static and outlives the fixture, so the subscription is tied to the cover and
    // ends with it.
    CanvasTransition::OnTransitionFinished().Add(ember::Lifetime(cover), [this] { ++finished; });
  }
};

// One signed number drives both halves. Below zero its size is the crest's scale: -0.5 gives 0.5.
// Above zero it is the hole's scale and the crest is at 0.
TEST_F(TransitionTest, TheIrisShrinksTheCrestThenGrowsTheHole) {
  cover.IrisStep(-0.5f);
  EXPECT_FLOAT_EQ(root.Scale().x, 0.5f);
  EXPECT_FLOAT_EQ(mask.Scale().x, 1) << "the hole keeps its scale";
  cover.IrisStep(7.5f);
  EXPECT_FLOAT_EQ(mask.Scale().x, 7.5f);
  EXPECT_FLOAT_EQ(root.Scale().x, 0);
}

// Follows one scene change in order: close, loading bar, open. The time scale stays 0 throughout,
// so any part that ran on game time would stand still and fail its check.
TEST_F(TransitionTest, AClosedCoverOpensInRealTimeAndSwitchesItselfOff) {
  engine.SetTimeScale(0);  // a card choice paused the run as the player left it
  cover.durationCloseScene = 0.5f;
  cover.CloseAfterDelay();
  Frames(0.6);
  EXPECT_FLOAT_EQ(root.Scale().x, 1) << "closed: the cover's crest at full size over the hole";

  cover.loadTime = 1;
  cover.StartTransition();
  EXPECT_TRUE(container.ActiveSelf());
  // With a load time of one second the bar is part-way at 0.5 and full by 1.1.
  Frames(0.5);
  EXPECT_GT(cover.Percent(), 0);
  EXPECT_LT(cover.Percent(), 100);
  Frames(0.6);
  EXPECT_EQ(cover.Percent(), 100);
  EXPECT_EQ(progress.Text(), "100%");
  EXPECT_FLOAT_EQ(slider.Value(), 1);

  cover.OpenAfterDelay();
  // The flag, the hidden bar and the reset to 0% are checked before a frame runs, so
  // OpenAfterDelay has to do all three itself.
  EXPECT_TRUE(CanvasTransition::IsTransitionOpening);
  EXPECT_FALSE(container.ActiveSelf());
  EXPECT_EQ(progress.Text(), "0%");
  Frames(0.5);
  EXPECT_TRUE(node.ActiveSelf());
  Frames(0.6);
  EXPECT_FALSE(CanvasTransition::IsTransitionOpening);
  EXPECT_FALSE(node.ActiveSelf());
  EXPECT_FLOAT_EQ(mask.Scale().x, cover.maxScale);
  // Closing the cover and filling the bar did not raise the event; it comes once, with the end of
  // the opening.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(UIManager::Exists()) << "the cover belongs to the scene loader";
}

TEST_F(TransitionTest, TheBarShowsWholePercentsCutDown) {
  // 99.9 percent is cut to 99. Rounding would show 100% before the loading is done.
  cover.ShowPercent(0.999f);
  EXPECT_EQ(progress.Text(), "99%");
  cover.ShowPercent(1);
  EXPECT_EQ(progress.Text(), "100%");
}

TEST_F(TransitionTest, TheTipLeavesTheGamesDiceWhereTheyWere) {
  ember::ui::Label& tip = container.AddChild("Tip").AddComponent<ember::ui::Label>();
  cover.txtTip = &tip;
  // A copy of the generator taken before the transition. The two draw the same next number only if
  // StartTransition took none from the engine's.
  ember::Random expected = engine.Rng();
  cover.StartTransition();
  EXPECT_EQ(engine.Rng().NextU64(), expected.NextU64())
      << "a seed replays the same runs across scene changes";
}

}  // namespace
}  // namespace emberwall
