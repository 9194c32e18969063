/*
 * Flies a bare dot along the homing curve and looks at both its positions and the curve's control
 * points. The path asks a callback for its target, which lets a test move the target or take it
 * away in mid-flight. Each step runs one engine frame and then one Move, so the path reads its
 * time from the engine's clock. The cases run from the first curve through chasing and rebuilding
 * to the three ways of going on after a loss.
 */
#include "battle/projectiles/projectile_bezier_homing_movement.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "flight_fixture.h"

namespace emberwall {
namespace {

using ember::Vec2;

class HomingTest : public ::testing::Test, protected testing::FlightFixture {
 protected:
  HomingTest() : target_(scene_.AddChild("Target")) {}

  ProjectileBezierHomingMovement Homing(LoseTargetBehaviorBezier lose, bool random_side = false) {
    return ProjectileBezierHomingMovement(
        [this]() -> ember::Node* { return has_target_ ? &target_ : nullptr; }, 0.2f, 0.32f, random_side,
        0.04f, lose, 0.05f, 6, 18, 0.1f);
  }

  ember::Node& target_;
  bool has_target_ = true;
};

TEST_F(HomingTest, TheFirstCurveLeavesAlongXAndBulgesLeftOfItsChordWithoutRandomSide) {
  target_.SetPosition({0, 10});
  auto homing = Homing(LoseTargetBehaviorBezier::Despawn);
  dot_.speed = 5;
  Step(homing, 1.0f / 60);
  EXPECT_EQ(homing.SideSign(), 1);
  EXPECT_EQ(homing.ControlPoint(0), Vec2(0, 0));
  EXPECT_EQ(homing.ControlPoint(3), Vec2(0, 10));
  EXPECT_NEAR(homing.ControlPoint(1).x, 2 * 2 * 0.32f, 1e-4f) << "start tangent +x, pulled by 2 x off x bend";
  EXPECT_NEAR(homing.ControlPoint(1).y, 0, 1e-4f);
  EXPECT_LT(homing.ControlPoint(2).x, 0) << "left of a chord that points up";
  const float length = ProjectileBezierHomingMovement::EstimateLength(
      homing.ControlPoint(0), homing.ControlPoint(1), homing.ControlPoint(2), homing.ControlPoint(3), 28);
  // Time is curve length over speed. The curve is longer than its chord of 10, so at speed 5 it
  // takes more than 2 s.
  EXPECT_NEAR(homing.TotalTime(), length / 5, 1e-4f);
}

TEST_F(HomingTest, ItReachesAStillTargetAndKeepsChasingItWithoutEverEnding) {
  target_.SetPosition({3, 6});
  auto homing = Homing(LoseTargetBehaviorBezier::ContinueStraight);
  dot_.speed = 6;
  float closest = 1e9f;
  // 180 frames are 3 s, or about 18 units of flight at speed 6, while the target is only about 6.7
  // away. That leaves ample time to overshoot and come back.
  for (int i = 0; i < 180; ++i) {
    Step(homing, 1.0f / 60);
    closest = std::min(closest, glm::length(dot_.WorldPos() - Vec2(3, 6)));
  }
  EXPECT_LT(closest, 0.2f) << "the curve runs through the target";
  EXPECT_LT(glm::length(dot_.WorldPos() - Vec2(3, 6)), 2.0f) << "it turns back to a target it overshot";
  EXPECT_FALSE(homing.IsMovingDone());
}

TEST_F(HomingTest, AMovedTargetRebuildsTheCurveTowardsIt) {
  target_.SetPosition({0, 10});
  auto homing = Homing(LoseTargetBehaviorBezier::Despawn);
  dot_.speed = 5;
  Fly(homing, 0.2f, 1.0f / 60);
  target_.SetPosition({8, 2});
  Fly(homing, 0.3f, 1.0f / 60);
  EXPECT_GT(glm::length(homing.ControlPoint(3) - Vec2(0, 10)), 1.0f) << "the end moved towards the new place";
  EXPECT_GT(homing.Direction().x, 0.3f) << "heading right, after the target";
}

TEST_F(HomingTest, ALostTargetStopsDespawnAfterItsDelayAndSlowsWaitRetarget) {
  auto flown_after_loss = [&](LoseTargetBehaviorBezier lose) {
    // The three cases share one dot and one target, so each run first puts both back to the same
    // start.
    node_.SetPosition({0, 0});
    has_target_ = true;
    target_.SetPosition({0, 10});
    auto homing = Homing(lose);
    dot_.speed = 6;
    Fly(homing, 0.1f, 0.01f);
    has_target_ = false;
    const Vec2 lost_at = dot_.WorldPos();
    // As long as the loss delay of 0.05 s given in Homing. At speed 6 the dot covers about 0.3
    // units here, and what it does afterwards is measured apart.
    Fly(homing, 0.05f, 0.01f);
    const Vec2 after_delay = dot_.WorldPos();
    Fly(homing, 0.5f, 0.01f);
    return std::pair{glm::length(after_delay - lost_at), glm::length(dot_.WorldPos() - after_delay)};
  };
  const auto [despawn_delay, despawn_later] = flown_after_loss(LoseTargetBehaviorBezier::Despawn);
  EXPECT_GT(despawn_delay, 0.1f) << "flies on for the delay";
  EXPECT_EQ(despawn_later, 0) << "then stands still";
  const auto [straight_delay, straight_later] = flown_after_loss(LoseTargetBehaviorBezier::ContinueStraight);
  const auto [wait_delay, wait_later] = flown_after_loss(LoseTargetBehaviorBezier::WaitRetarget);
  EXPECT_GT(straight_later, 2.0f) << "about the full pace of 3 units in 0.5 s";
  // 15 percent of 3 units is 0.45, well under the limit of about 0.9.
  EXPECT_LT(wait_later, straight_later * 0.3f) << "15 % of the pace";
  EXPECT_GT(wait_later, 0);
}

TEST_F(HomingTest, WithoutATargetTheFirstCurveEndsSixUnitsAlongTheRightAxisAndAZeroSpeedDividesSafely) {
  has_target_ = false;
  node_.SetRotation(90);  // right axis = +y
  auto homing = Homing(LoseTargetBehaviorBezier::ContinueStraight);
  // Dividing the curve's length by a speed of zero must not spoil the position. The path gets a
  // huge total time instead, and the dot hardly moves.
  dot_.speed = 0;
  Step(homing, 1.0f / 60);
  EXPECT_NEAR(homing.ControlPoint(3).x, 0, 1e-4f);
  EXPECT_NEAR(homing.ControlPoint(3).y, 6, 1e-4f);
  EXPECT_GT(homing.TotalTime(), 1e4f);
  EXPECT_TRUE(std::isfinite(dot_.WorldPos().x));
}

}  // namespace
}  // namespace emberwall
