/*
 * Drives the slow-motion effect by its public calls and by switching off a trigger node, and
 * watches the engine's time scale. Time passes in frames of 0.01 s, whose length the scale does
 * not shorten, so waits here are real seconds. A request sets the scale to 0.35, and its end sets
 * it to 1 whatever it was before.
 */
#include "battle/projectiles/hit_stop_fx.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {
namespace {

class HitStopTest : public ::testing::Test {
 protected:
  HitStopTest()
      : scene_(engine_.CreateScene("Battle")), fx_(scene_.AddChild("HitStop").AddComponent<HitStopFx>()) {}
  float Scale() const { return engine_.Time().time_scale; }
  void RunFor(double seconds) {
    // The small margin keeps rounding in the running sum from adding a frame: 0.08 s is 8 frames.
    for (double t = 0; t + 1e-9 < seconds; t += 0.01) engine_.Frame(0.01);
  }

  ember::Engine engine_;
  ember::Node& scene_;
  HitStopFx& fx_;
};

TEST_F(HitStopTest, AStopSlowsTheGameForItsRealTimeAndAnyEarlierSpeedOrPauseEndsAtOne) {
  EXPECT_EQ(HitStopFx::Instance(), &fx_);
  fx_.PlayHitStop(0);
  fx_.PlayHitStop(-1);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(fx_.IsStopping());

  engine_.SetTimeScale(0);  // a pause or a card choice
  fx_.PlayHitStop(0.1f);
  EXPECT_FLOAT_EQ(Scale(), 0.35f);
  RunFor(0.08);
  EXPECT_FLOAT_EQ(Scale(), 0.35f) << "it waits in real time";
  RunFor(0.04);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(fx_.IsStopping());
}

TEST_F(HitStopTest, ASecondRequestCutsTheFirstShortAndRunsInFull) {
  fx_.PlayHitStop(0.1f);
  RunFor(0.05);
  // Comes 0.05 s into the first stop, whose own end would fall inside the next 0.08 s and must not
  // restore the speed.
  fx_.PlayHitStop(0.1f);
  RunFor(0.08);
  EXPECT_FLOAT_EQ(Scale(), 0.35f) << "0.13 s after the first, still slowed by the second";
  RunFor(0.04);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(HitStopTest, SwitchingOffATriggerAsksTheInstanceAndWithoutOneNothingHappens) {
  ember::Node& burst = scene_.AddChild("Burst");
  burst.AddComponent<PlayHitStopOnDisable>().hitStopDuration = 0.2f;
  burst.SetActive(false);
  EXPECT_FLOAT_EQ(Scale(), 0.35f);
  RunFor(0.25);
  EXPECT_EQ(Scale(), 1);

  fx_.GetNode().Destroy();
  engine_.Frame(0.01);
  // The accessor gives null once its component is gone, so the trigger below finds no one to ask.
  EXPECT_EQ(HitStopFx::Instance(), nullptr);
  burst.SetActive(true);
  burst.SetActive(false);
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace emberwall
