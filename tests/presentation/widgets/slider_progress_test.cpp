// The slider bar: its range, the maximum check of every bar, and the short delayed slide.
#include "presentation/widgets/slider_progress.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/image_progress.h"

namespace emberwall {
namespace {

// The slider and the bar sit on the same node, and the slider is added first so that it is there
// when the bar is created.
struct SliderProgressTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  ember::Node& node = scene.AddChild("Bar");
  ember::ui::Slider& slider = node.AddComponent<ember::ui::Slider>();
  SliderProgress& bar = node.AddComponent<SliderProgress>();
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(SliderProgressTest, InitSetsTheRangeAndLeavesTheValue) {
  slider.max_value = 100;
  // The slider gets a value of 50 before Init, so the test can tell whether Init moves it. The 20
  // passed to Init becomes the lower bound and the handle stays at 50.
  slider.SetValue(50, true);
  bar.Init(20, 100);
  EXPECT_FLOAT_EQ(slider.min_value, 20);
  EXPECT_FLOAT_EQ(slider.max_value, 100);
  EXPECT_FLOAT_EQ(slider.Value(), 50);
  // The step counts from the 20 given to Init and not from the 50 the slider shows: 20 + 15 = 35.
  bar.UpdateByValueStep(15, false);
  EXPECT_FLOAT_EQ(bar.CurrentValue, 35);
  EXPECT_FLOAT_EQ(slider.Value(), 35) << "at once without the smooth step";
}

TEST_F(SliderProgressTest, TheSmoothStepWaitsThenSlidesAndOnlyTheExactMaximumCounts) {
  int reached = 0;
  bar.OnReachMaxValue = [&] { ++reached; };
  bar.Init(0, 1);
  bar.useSmoothIncreaseStep = true;
  bar.UpdateByProgress(1.2f);
  EXPECT_EQ(reached, 0) << "past the maximum is not on it";
  // The callback fires inside the call, before any frame runs, so it does not wait for the delayed
  // slide.
  bar.UpdateByProgress(1);
  EXPECT_EQ(reached, 1);
  Frames(0.15);
  EXPECT_FLOAT_EQ(slider.Value(), 0) << "the slide waits 0.2 s";
  Frames(0.5);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  // A second request replaces the running slide.
  bar.UpdateByProgress(0.4f);
  bar.UpdateByProgress(0.2f);
  // 0.6 s covers the 0.2 s wait and the slide after it.
  Frames(0.6);
  EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
}

TEST(ProgressValues, TheHealthBarIsAProgressValueWithAMaximumOfOne) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("Scene").AddChild("Bar");
  ImageProgress& health = node.AddComponent<ImageProgress>();
  ProgressValue& value = health;
  int reached = 0;
  value.OnReachMaxValue = [&] { ++reached; };
  // The 300 passed as maximum is not kept, because this bar works in fractions. The step then
  // lands exactly on the maximum, 0.5 + 0.5 = 1, and both numbers are exact in binary.
  value.Init(0.5f, 300);
  EXPECT_FLOAT_EQ(value.MaxValue, 1);
  value.UpdateByValueStep(0.5f, false);
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace emberwall
