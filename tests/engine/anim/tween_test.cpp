/*
 * Feeds frames of chosen length to an engine and checks where tweens and sequences land, when
 * their callbacks fire and what ends them. The results go to variables in the tests, so they can
 * still be read once the tweened node is gone. A new tween does not move in the first frame after
 * it is made, so tests that measure time spend one short frame before they count.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"

namespace ember {
namespace {

// A bar that a method tween fills; what it was given outlives it.
class Gauge final : public Component {
 public:
  // Must be set before the tween's first step, since Fill writes straight through it.
  std::vector<float>* values = nullptr;
  void Fill(float value) { values->push_back(value); }
  DESCRIBE(Gauge, Component)
};

struct TweenFixture : ::testing::Test {
  Engine engine;
  // Declared after the engine because it is created from it; members are initialised in that
  // order.
  Node& scene = engine.CreateScene("Scene");
  void Run(double seconds, double step = 0.1) {
    // The margin absorbs rounding in the sum: ten steps of 0.1 add up to slightly less than 1, and
    // without it Run(1.0) would run an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += step) engine.Frame(step);
  }
};

TEST(Ease, EndsAreFixedAndNamesParse) {
  // Walks the enum by number, so it relies on the values being consecutive and on OutBounce being
  // the last; an ease placed after it would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    EXPECT_EQ(ApplyEase(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_EQ(ApplyEase(static_cast<Ease>(e), 1), 1) << e;
  }
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f) << "out-back overshoots";
  Ease ease;
  EXPECT_TRUE(ParseEase("out-back", ease));
  EXPECT_EQ(ease, Ease::OutBack);
  EXPECT_FALSE(ParseEase("sideways", ease));
}

TEST_F(TweenFixture, AMoveEndsExactlyOnItsTargetAndCompletesOnce) {
  Node& coin = scene.AddChild("Coin");
  int completions = 0;
  MoveTo(coin, {100, 50}, 0.5, Ease::OutQuad).OnComplete([&] { ++completions; });
  engine.Frame(0.1);  // the frame it was made in does not advance it
  Run(0.3);
  EXPECT_GT(coin.Position().x, 0);
  EXPECT_LT(coin.Position().x, 100);
  // Brings the move to 0.8 s, well past its 0.5 s, so an overshoot or a second completion would
  // show.
  Run(0.5);
  EXPECT_EQ(coin.Position(), Vec2(100, 50));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, GameTimeStandsStillWhenPausedButRealTimeRuns) {
  float game = 0, real = 0;
  TweenFloat(Lifetime::Static(), 0, 1, 1.0, [&](float v) { game = v; });
  TweenFloat(Lifetime::Static(), 0, 1, 1.0, [&](float v) { real = v; }).SetRealtime();
  engine.Frame(0.1);
  // The frame before this one moved neither tween. Five frames of 0.1 s then take the real-time
  // one halfway through its 1 s, while the other gets no time at all.
  engine.SetTimeScale(0);
  Run(0.5);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(real, 0.5, 1e-4);
}

TEST_F(TweenFixture, YoyoLoopsComeBackAndADeadOwnerStopsItQuietly) {
  Node& bar = scene.AddChild("Bar");
  // Starts outside the tween's range of 0 to 10, so the 0 expected later can only have been
  // written by the tween.
  float value = -1;
  int completions = 0;
  TweenFloat(Lifetime(bar), 0, 10, 0.5, [&](float v) { value = v; })
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  engine.Frame(0.1);
  Run(1.2);
  EXPECT_EQ(value, 0) << "two yoyo loops end where they began";
  EXPECT_EQ(completions, 1);
  // With -1 loops it never finishes by itself, so being inactive below must come from its owner's
  // end.
  Tween forever = TweenFloat(Lifetime(bar), 0, 1, 0.2, [&](float v) { value = v; }).SetLoops(-1);
  bar.Destroy();
  Run(0.5);
  EXPECT_FALSE(forever.Active());
}

TEST_F(TweenFixture, AMethodTweenStopsWhenItsOwnerGoesMidFlight) {
  std::vector<float> values;
  Node& bar = scene.AddChild("Bar");
  Gauge& gauge = bar.AddComponent<Gauge>();
  gauge.values = &values;
  int completions = 0;
  Tween fill = TweenMethod(gauge, 0, 10, 1.0, &Gauge::Fill).OnComplete([&] { ++completions; });
  engine.Frame(0.1);
  Run(0.3);
  // Three frames after the first give three calls, the last with 10 × 0.3 = 3. The frame in which
  // the owner is destroyed adds the fourth and final one.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values.back(), 3);
  bar.Destroy();
  engine.Frame(0.1);  // the owner goes at the end of this frame, after the tween's step in it
  Run(1.5);
  EXPECT_EQ(values.size(), 4u) << "nothing is called on an owner that went";
  EXPECT_FALSE(fill.Active());
  EXPECT_EQ(completions, 0) << "a tween whose owner went never completes";
  fill.Kill(true);  // inert: nothing is called on what went
  EXPECT_EQ(completions, 0);

  // As a sequence's step it is driven by the sequence, and still ends exactly on its target.
  values.clear();
  Gauge& second = scene.AddChild("Second").AddComponent<Gauge>();
  second.values = &values;
  Sequence sequence(second);
  sequence.AppendInterval(0.2).Append(TweenMethod(second, 1, 0, 0.3, &Gauge::Fill));
  engine.Frame(0.1);
  // The interval and the fill take 0.2 + 0.3 = 0.5 s together, so this runs past the end.
  Run(0.6);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 0);
  EXPECT_FALSE(Tween(sequence).Active());
}

TEST_F(TweenFixture, ASequenceRunsItsStepsInOrderEvenOnALongFrame) {
  Node& chest = scene.AddChild("Chest");
  std::vector<std::string> order;
  Sequence sequence{Lifetime(chest)};
  sequence.Append(ScaleTo(chest, {1.2f, 1.2f}, 0.2))
      .AppendCallback([&] { order.push_back("popped"); })
      .AppendInterval(0.3)
      .Append(ScaleTo(chest, {1, 1}, 0.2))
      .AppendCallback([&] { order.push_back("settled"); });
  sequence.AsTween().OnComplete([&] { order.push_back("done"); });
  // Callbacks take no time: 0.2 + 0.3 + 0.2 = 0.7.
  EXPECT_NEAR(sequence.AsTween().Duration(), 0.7, 1e-9);
  engine.Frame(0.016);
  engine.Frame(0.5);  // one long frame passes the first callback and part of the gap
  EXPECT_EQ(order, (std::vector<std::string>{"popped"}));
  // Takes the sequence past 0.7 s. The last callback and the completion both fall due there, and
  // the step's callback must come first.
  engine.Frame(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"popped", "settled", "done"}));
  EXPECT_EQ(chest.Scale(), Vec2(1, 1));
}

// A sequence's length is kept between frames: every change to a step, or to a nested sequence, must reach it.
TEST_F(TweenFixture, ASequenceLengthFollowsChangesToItsSteps) {
  float value = 0;
  Sequence inner{Lifetime::Static()};
  Tween step = TweenFloat(Lifetime::Static(), 0, 1, 0.2, [&](float v) { value = v; });
  inner.Append(step);
  Sequence outer{Lifetime::Static()};
  outer.AppendInterval(0.1).Append(inner);
  // The 0.1 s interval plus the 0.2 s step. Reading the length before each change matters: it
  // gives a kept value the chance to go stale.
  EXPECT_NEAR(outer.AsTween().Duration(), 0.3, 1e-9);
  step.SetDelay(0.1);
  EXPECT_NEAR(outer.AsTween().Duration(), 0.4, 1e-9) << "a step's delay";
  // The delay counts once and not per loop: 0.1 + 0.1 + 3 × 0.2 = 0.8, where a repeated delay
  // would give 1.0.
  step.SetLoops(3);
  EXPECT_NEAR(outer.AsTween().Duration(), 0.8, 1e-9) << "a step's loops";
  inner.AppendInterval(0.5);
  EXPECT_NEAR(outer.AsTween().Duration(), 1.3, 1e-9) << "a step added to the nested sequence";
  Tween gap = TweenFloat(Lifetime::Static(), 0, 1, 1.0, [](float) {});
  // Join starts the gap together with the interval appended last, 0.7 s into the inner sequence.
  // It ends at 1.7 s, later than the interval's 1.2 s, so the outer length is 0.1 + 1.7 = 1.8.
  // Killing it brings back 0.1 + 1.2 = 1.3.
  inner.Join(gap);
  EXPECT_NEAR(outer.AsTween().Duration(), 1.8, 1e-9);
  gap.Kill();
  EXPECT_NEAR(outer.AsTween().Duration(), 1.3, 1e-9) << "a step killed on its own";
  // A step shared by two sequences changes the length of both.
  Tween shared = TweenFloat(Lifetime::Static(), 0, 1, 0.2, [](float) {});
  Sequence first{Lifetime::Static()}, second{Lifetime::Static()};
  first.Append(shared);
  second.Append(shared);
  EXPECT_NEAR(first.AsTween().Duration(), 0.2, 1e-9);
  // Both sequences go from 0.2 to 0.3 + 0.2 = 0.5, so the change must reach each holder of the
  // step and not just one.
  shared.SetDelay(0.3);
  EXPECT_NEAR(first.AsTween().Duration(), 0.5, 1e-9);
  EXPECT_NEAR(second.AsTween().Duration(), 0.5, 1e-9);
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEnd) {
  Node& panel = scene.AddChild("Panel");
  bool done = false;
  Tween slide = MoveTo(panel, {0, 300}, 2.0).OnComplete([&] { done = true; });
  // No frame has run since the tween was made, so the final position and the callback both come
  // from this call itself.
  slide.Kill(/*complete=*/true);
  EXPECT_EQ(panel.Position(), Vec2(0, 300));
  EXPECT_TRUE(done);
  EXPECT_FALSE(slide.Active());
}

}  // namespace
}  // namespace ember
