// The health bar: slides, the lagging ghost, colour flashes, full snaps and the unchanged-target rule.
#include "presentation/widgets/image_progress.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"

namespace emberwall {
namespace {

// Members are built in the order they are declared: engine, scene and node come first, then both
// images, and the bar last because MakeBar stores pointers to the two images.
struct ProgressTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  ember::Node& node = scene.AddChild("Bar");
  ember::ui::Image& fg = node.AddChild("Fg").AddComponent<ember::ui::Image>();
  ember::ui::Image& ghost = node.AddChild("Ghost").AddComponent<ember::ui::Image>();
  ImageProgress& bar = MakeBar();

  ImageProgress& MakeBar() {
    ImageProgress& made = node.AddComponent<ImageProgress>();
    made.imageProgress = &fg;
    made.imageProgressTargetCached = &ghost;
    return made;
  }
  void Frames(double seconds) {
    // The 1e-9 keeps rounding in the running sum from adding a frame, so 0.1 s gives six frames of
    // 1/60 s.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(ProgressTest, ALossFlashesSlidesAndTheGhostFollowsLater) {
  bar.Init(1, 100);
  engine.SetTimeScale(0);  // bars run in real time
  bar.UpdateByProgress(0.6f);
  EXPECT_EQ(fg.color, bar.damageColorFg);
  Frames(0.1);
  EXPECT_LT(fg.fill_amount, 1.0f);
  EXPECT_FLOAT_EQ(ghost.fill_amount, 1.0f) << "the ghost waits";
  Frames(0.2);
  EXPECT_EQ(fg.color, bar.defaultFgColor) << "colours back at rest after the reset delay";
  Frames(2.0);
  EXPECT_FLOAT_EQ(fg.fill_amount, 0.6f);
  EXPECT_FLOAT_EQ(ghost.fill_amount, 0.6f);
  EXPECT_EQ(bar.GetLastChange(), LastChange::Damage);
}

TEST_F(ProgressTest, AnUnchangedTargetLeavesTheRunningSlideAlone) {
  bar.Init(1, 1);
  bar.UpdateByProgress(0.5f);
  Frames(0.05);
  // The same target arrives 0.05 s into the slide. The fill must still end at 0.5, whether or not
  // the second call did any work.
  bar.UpdateByProgress(0.5f);
  Frames(1.0);
  EXPECT_FLOAT_EQ(fg.fill_amount, 0.5f) << "the bar must not stay at a wrong fill";

  bar.UpdateByProgress(0.2f);
  Frames(0.05);
  // A slide to 0.2 is under way here. If it outlived Init, it would pull both images back down to
  // 0.2 during the next second.
  bar.Init(0.8f, 1);
  Frames(1.0);
  EXPECT_FLOAT_EQ(fg.fill_amount, 0.8f) << "Init cancels the running slides";
  EXPECT_FLOAT_EQ(ghost.fill_amount, 0.8f);
}

TEST_F(ProgressTest, NearlyFullSnapsToFullAndOnlyAnExactMaximumReportsIt) {
  int reached = 0;
  bar.OnReachMaxValue = [&reached] { ++reached; };
  bar.Init(0.5f, 1);
  // 0.9995 is drawn as full at once, with no frame run, yet it does not count as reaching the
  // maximum. Neither does 1.2.
  bar.UpdateByProgress(0.9995f);
  EXPECT_FLOAT_EQ(fg.fill_amount, 1.0f);
  EXPECT_FLOAT_EQ(ghost.fill_amount, 1.0f);
  EXPECT_EQ(fg.color, bar.defaultFgColor);
  EXPECT_EQ(reached, 0);
  bar.UpdateByProgress(1.2f);
  EXPECT_EQ(reached, 0);
  bar.UpdateByProgress(1.0f);
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace emberwall
