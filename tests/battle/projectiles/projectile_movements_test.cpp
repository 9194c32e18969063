/*
 * Steps each simple flight path by hand and compares the dot's position with numbers worked out
 * from speed and time. The speed belongs to the dot and not to the path, so it carries over from
 * one path to the next within a test, as does the position unless it is reset. Some paths add to
 * the current position, while the arcs place the dot on a curve between their own two ends.
 * Turning, scaling, the end of the flight and degenerate input such as equal end points are
 * checked along the way.
 */
#include "battle/projectiles/projectile_movements.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

#include "flight_fixture.h"

namespace emberwall {
namespace {

using ember::Vec2;

class FlightTest : public ::testing::Test, protected testing::FlightFixture {};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(FlightTest, TheLobRisesToItsTopWithTheFullScaleAndLandsAtTheEndScale) {
  ProjectileArcMovement lob({0, 0}, {0, 10}, 3, 0.7f, 0.7f, 1);
  dot_.speed = 10;
  Step(lob, 0.5f);  // 5 of 10 travelled: t = 0.5
  // Halfway along the line is y = 5, and the arc's height of 3 is added in full at its middle,
  // which gives 8.
  ExpectNear(dot_.WorldPos(), {0, 8});
  EXPECT_NEAR(visual_.Scale().x, 1, 1e-4f);
  EXPECT_FALSE(lob.IsMovingDone());
  Step(lob, 0.5f);
  ExpectNear(dot_.WorldPos(), {0, 10});
  EXPECT_NEAR(visual_.Scale().x, 0.7f, 1e-4f);
  EXPECT_TRUE(lob.IsMovingDone());

  ProjectileArcMovement flat({0, 0}, {0, 10}, 0, 0.5f, 1.5f, 3);
  node_.SetPosition({0, 0});
  Step(flat, 0.5f);
  ExpectNear(dot_.WorldPos(), {0, 5});
  // The middle of 0.5 and 1.5 is 1; the top scale of 3 must play no part when the height is 0.
  EXPECT_NEAR(visual_.Scale().x, 1.0f, 1e-4f) << "no height: the scale only goes from start to end";
}

TEST_F(FlightTest, StraightPathsFollowTheFacingOrTheirDirection) {
  ProjectileTowardYMovement up;
  dot_.speed = 2;
  Step(up, 0.5f);
  ExpectNear(dot_.WorldPos(), {0, 1});
  node_.SetRotation(90);  // up now points to -x
  Step(up, 0.5f);
  ExpectNear(dot_.WorldPos(), {-1, 1});
  ProjectileTowardYInvertMovement down;
  Step(down, 0.5f);
  ExpectNear(dot_.WorldPos(), {0, 1});

  ProjectileDirectedMovement directed(Vec2{0, 0}, Vec2{3, 4});
  ExpectNear(directed.Direction(), {0.6f, 0.8f});
  Step(directed, 0.5f);
  // The two points only supply a direction. The dot moves one unit from where it stands, (0, 1),
  // and not from the path's start, and its rotation of 90 is ignored.
  ExpectNear(dot_.WorldPos(), {0.6f, 1.8f});
  // Equal points have no direction, and normalising their difference would divide by zero, so the
  // result must be a plain zero vector.
  EXPECT_EQ(ProjectileDirectedMovement(Vec2{2, 2}, Vec2{2, 2}).Direction(), Vec2(0, 0));
}

TEST_F(FlightTest, TheConeScattersWithinHalfItsAngleAndLeadsWithThePicturesTop) {
  for (int i = 0; i < 50; ++i) {
    // An angle of 80 allows 40 degrees to either side of the axis. The direction is random, hence
    // the 50 draws and a little slack for rounding.
    ProjectileRandomizeConeMovement cone({0, 5}, 80);
    const float degrees = std::acos(glm::dot(cone.Direction(), Vec2(0, 1))) * 180 / 3.14159265f;
    EXPECT_LE(degrees, 40.001f);
  }
  // An angle of 0 takes the chance out, so the exact position and rotation can be checked.
  ProjectileRandomizeConeMovement cone({1, 0}, 0);
  dot_.speed = 2;
  Step(cone, 0.5f);
  ExpectNear(dot_.WorldPos(), {1, 0});
  EXPECT_NEAR(visual_.Rotation(), -90, 1e-3f) << "up axis along +x";
}

TEST_F(FlightTest, TheSineWeaveIsTheSameAtAnyFrameRateAndStandsStillWhilePaused) {
  auto fly = [&](float dt) {
    node_.SetPosition({0, 0});
    ProjectileSinMovement2D weave({0, 0}, {0, 10}, 3, 0.05f);
    Fly(weave, 1.0f, dt);
    return dot_.WorldPos();
  };
  dot_.speed = 4;
  const Vec2 at60 = fly(1.0f / 60);
  const Vec2 at30 = fly(1.0f / 30);
  // Progress along the line is speed times time, 4 units in one second at either frame rate; only
  // the sideways part is allowed a small difference.
  EXPECT_NEAR(at60.y, 4, 1e-3f);
  EXPECT_NEAR(at30.y, 4, 1e-3f);
  EXPECT_NEAR(at60.x, at30.x, 0.02f) << "the weave's width does not follow the frame rate";
  EXPECT_GT(std::abs(at60.x), 0.5f) << "it weaves";

  node_.SetPosition({0, 0});
  ProjectileSinMovement2D weave({0, 0}, {0, 10}, 3, 0.05f);
  Fly(weave, 0.2f, 1.0f / 60);
  const Vec2 before = dot_.WorldPos();
  // At scale 0 the frames still run but game time stands still. A weave that counted frames or
  // real time would drift over these 120 steps.
  engine_.SetTimeScale(0);
  for (int i = 0; i < 120; ++i) Step(weave, 1.0f / 60);
  engine_.SetTimeScale(1);
  ExpectNear(dot_.WorldPos(), before, 1e-6f);
}

TEST_F(FlightTest, TheVerticalArcTurnsTowardsItsLineAndEndsAtProgressNearlyOne) {
  ProjectileArcMovementVertical same({1, 1}, {1, 1}, 2, false, -1);
  // Equal end points fall back to +x and a distance of 0.01, so later divisions by the distance
  // stay finite.
  EXPECT_EQ(same.Direction(), Vec2(1, 0));
  EXPECT_FLOAT_EQ(same.TotalDistance(), 0.01f);

  ProjectileArcMovementVertical quick({0, 0}, {0, 4}, 2, false, 0.005f);
  Step(quick, 0.005f);
  EXPECT_FALSE(quick.IsMovingDone());
  Step(quick, 0.005f);
  EXPECT_TRUE(quick.IsMovingDone()) << "a duration of 0.005 counts as 0.01";
  ExpectNear(dot_.WorldPos(), {0, 4});

  ProjectileArcMovementVertical arc({0, 0}, {4, 0}, 2, true, -1);
  dot_.speed = 2;
  Step(arc, 0.5f);  // t = 0.25
  // Progress is 2 * 0.5 / 4 = 0.25. The height is 2 * 4 * 0.25 * 0.75 = 1.5, a parabola that peaks
  // at 2 in the middle.
  ExpectNear(dot_.WorldPos(), {1, 2 * 4 * 0.25f * 0.75f});
  EXPECT_GT(arc.Direction().y, 0) << "still climbing";
}

TEST_F(FlightTest, TheHorizontalArcBulgesAlongXAndThenFliesStraightOn) {
  ProjectileArcMovementHorizontal arc({0, 0}, {0, 4}, 2, -1);
  const float width = arc.ArcWidth();
  // Only the size is fixed. The side may be either, so the midpoint below is compared with the
  // signed width.
  EXPECT_EQ(std::abs(width), 2);
  ExpectNear(arc.GetPoint(0.5f), {width, 2});
  dot_.speed = 8;
  Step(arc, 0.5f);
  ExpectNear(dot_.WorldPos(), {0, 4});
  const Vec2 last = arc.Direction();
  Step(arc, 0.25f);
  // Past its end the arc keeps its last direction: 0.25 s at speed 8 adds 2 units.
  ExpectNear(dot_.WorldPos(), Vec2(0, 4) + last * 2.0f);
  EXPECT_FALSE(arc.IsMovingDone());

  ProjectileArcMovementHorizontal timed({0, 0}, {0, 4}, 2, 0.005f);
  Step(timed, 0.01f);
  ExpectNear(dot_.WorldPos(), {0, 4});
}

TEST_F(FlightTest, TheBoomerangLoopsOutToTheTargetAndBackToTheFirePoint) {
  using Boomerang = ProjectileBoomerangArcMovementHorizontal;
  Boomerang boomerang({0, 0}, {0, 6}, 2, true, -1);
  dot_.speed = 3;
  const float out_seconds = boomerang.OutboundPathLength() / dot_.speed;
  // One frame more than the outward time, so that rounding cannot leave the boomerang still in its
  // first phase.
  Fly(boomerang, out_seconds + 0.01f, 0.01f);
  EXPECT_EQ(boomerang.CurrentPhase(), Boomerang::Phase::Returning);
  Step(boomerang, 0.25f);
  const float side = dot_.WorldPos().x;
  // A quarter second of the way back is already flown, so this runs past the end and also shows
  // that the dot stays at the fire point.
  Fly(boomerang, boomerang.ReturnPathLength() / dot_.speed, 0.01f);
  EXPECT_TRUE(boomerang.IsMovingDone());
  ExpectNear(dot_.WorldPos(), {0, 0});
  EXPECT_NE(side, 0);

  float total = 0;
  // Entry k holds the length of the curve up to t = k / 24. Looking that length up must give the
  // same t back, for instance 0.25 for k = 6, and distances at or beyond the ends are held to 0
  // and 1.
  const Boomerang::LengthTable table = Boomerang::BuildCumulativeLengths({0, 0}, {0, 6}, 2, total);
  for (int k = 1; k < Boomerang::PathSamples; ++k)
    EXPECT_NEAR(Boomerang::GetTByDistance(table[k], total, table), k / 24.0f, 1e-5f) << k;
  EXPECT_EQ(Boomerang::GetTByDistance(-1, total, table), 0);
  EXPECT_EQ(Boomerang::GetTByDistance(total, total, table), 1);
}

}  // namespace
}  // namespace emberwall
