/*
 * Pins down the hit tests between a circle and the areas an attack can cover: circles, upright and
 * turned rectangles, ellipses, cones and ring sectors. The calls are static and share no state,
 * and many pairs of checks sit just inside and just outside a limit. Angles are in degrees, and an
 * opening is the full angle, half to each side of the direction.
 */
#include "battle/combat/collision_geometry.h"

#include <gtest/gtest.h>

namespace emberwall {
namespace {

using CG = CollisionGeometry;
using V = ember::Vec2;

TEST(CollisionGeometryTest, CirclesAndAxisRectanglesTouchAtTheBoundary) {
  EXPECT_TRUE(CG::CircleVsCircle({0, 0}, 1, {2, 0}, 1));
  EXPECT_FALSE(CG::CircleVsCircle({0, 0}, 1, {2.001f, 0}, 1));
  // The rectangle is given by centre and full size, so its edge is at x = 1 and a circle of radius
  // 0.5 at 1.5 just touches it.
  EXPECT_TRUE(CG::CircleVsRect({1.5f, 0}, 0.5f, {0, 0}, {2, 2}));
  EXPECT_FALSE(CG::CircleVsRect({1.51f, 0}, 0.5f, {0, 0}, {2, 2}));
  EXPECT_TRUE(CG::CircleVsRect({0.2f, -0.3f}, 0.01f, {0, 0}, {2, 2})) << "centre inside";
  // The nearest point is the corner (1, 1). The circle is 0.4 away on each axis, but 0.57 in a
  // straight line, which is more than its radius.
  EXPECT_FALSE(CG::CircleVsRect({1.4f, 1.4f}, 0.5f, {0, 0}, {2, 2})) << "beyond the corner's rounding";
}

TEST(CollisionGeometryTest, TheEllipseScalesTheCircleByItsSmallerSemiAxis) {
  EXPECT_TRUE(CG::CircleVsEllipse({2.9f, 0}, 0.5f, {0, 0}, {4, 2})) << "p = (1.45, 0), k = 1.5";
  // The semi-axes are 2 and 1, so 3.1 scales to 1.55 and exceeds 1 + 0.5 / 1 = 1.5; along x the
  // limit is therefore 3.
  EXPECT_FALSE(CG::CircleVsEllipse({3.1f, 0}, 0.5f, {0, 0}, {4, 2}));
  EXPECT_TRUE(CG::CircleVsEllipse({10, 11.1f}, 0.2f, {10, 10}, {4, 2}));
  EXPECT_FALSE(CG::CircleVsEllipse({10, 11.3f}, 0.1f, {10, 10}, {4, 2}));
  // An area of no width or height (an ability row left at zero) meets nothing, far or near.
  EXPECT_FALSE(CG::CircleVsEllipse({50, 0}, 0.5f, {0, 0}, {0, 2}));
  EXPECT_FALSE(CG::CircleVsEllipse({0, 0.1f}, 0.5f, {0, 0}, {4, 0}));
}

TEST(CollisionGeometryTest, TheConeWidensItsOpeningByTheAngleUnderWhichTheCircleIsSeen) {
  // Radius 5, 90 degrees along +y, circle radius 1.
  EXPECT_TRUE(CG::CircleVsCone({2, 1}, 1, {0, 0}, 5, 90, {0, 1})) << "63.4 against 71.6";
  // At distance 3.16 a circle of radius 1 covers about 18.4 degrees to a side, and 45 + 18.4 gives
  // 63.4. The circle in the check before is nearer, at 2.24, and covers 26.6, hence 71.6.
  EXPECT_FALSE(CG::CircleVsCone({3, 1}, 1, {0, 0}, 5, 90, {0, 1})) << "71.6 against 63.4";
  EXPECT_TRUE(CG::CircleVsCone({0, 0}, 0.1f, {0, 0}, 5, 0, {1, 0})) << "on the origin, whatever the cone";
  // Reach is the cone's radius plus the circle's, 5 + 1 = 6, so 6.01 misses and 5.9 hits.
  EXPECT_FALSE(CG::CircleVsCone({0, 6.01f}, 1, {0, 0}, 5, 90, {0, 1})) << "out of reach inside the opening";
  EXPECT_TRUE(CG::CircleVsCone({0, 5.9f}, 1, {0, 0}, 5, 90, {0, 1}));
  EXPECT_TRUE(CG::CircleVsCone({0, -3}, 1, {0, 0}, 5, 90, {0, 0})) << "no direction hits all within reach";
  EXPECT_TRUE(CG::CircleVsCone({0, -3}, 0.5f, {0, 0}, 5, -30, {0, 0}));
  EXPECT_FALSE(CG::CircleVsCone({3, 0.01f}, 0.5f, {0, 0}, 5, -30, {0, 1}))
      << "a negative opening counts as 0";
}

TEST(CollisionGeometryTest, TheRingSectorHasAHoleAndItsOwnFacing) {
  // Inner 2, outer 4, circle radius 0.5, facing +x.
  EXPECT_FALSE(CG::CircleVsArcSector({1, 0}, 0.5f, {0, 0}, 2, 4, 90, {1, 0})) << "inside the hole";
  // The circle's far side is at 1.6 + 0.5 = 2.1, past the inner radius of 2; from x = 1 it got
  // only to 1.5.
  EXPECT_TRUE(CG::CircleVsArcSector({1.6f, 0}, 0.5f, {0, 0}, 2, 4, 90, {1, 0}));
  EXPECT_TRUE(CG::CircleVsArcSector({1.6f, 0}, 0.5f, {0, 0}, 4, 2, 90, {1, 0})) << "radii in either order";
  EXPECT_FALSE(CG::CircleVsArcSector({-3, 0}, 0.5f, {0, 0}, 2, 4, 90, {1, 0})) << "behind";
  EXPECT_TRUE(CG::CircleVsArcSector({-3, 0}, 0.5f, {0, 0}, 2, 4, 360, {1, 0})) << "a full ring";
  EXPECT_FALSE(CG::CircleVsArcSector({4.6f, 0}, 0.5f, {0, 0}, 2, 4, 360, {1, 0})) << "beyond the ring";
  // Without a direction the ring sector turns to +x and keeps its opening, unlike the cone, which
  // then hits all round.
  EXPECT_TRUE(CG::CircleVsArcSector({3, 0}, 0.5f, {0, 0}, 2, 4, 30, {0, 0})) << "no direction faces +x";
  EXPECT_FALSE(CG::CircleVsArcSector({0, 3}, 0.5f, {0, 0}, 2, 4, 30, {0, 0}));
  EXPECT_FALSE(CG::CircleVsArcSector({3, 0.6f}, 0.1f, {0, 0}, 2, 4, -10, {1, 0}))
      << "a negative opening narrows";
}

TEST(CollisionGeometryTest, TheRotatedRectangleTurnsWithItsAngle) {
  // Turned by 90 degrees, the 4 by 1 rectangle reaches 2 along y and only 0.5 along x.
  EXPECT_TRUE(CG::CircleVsOrientedRect({0, 1.9f}, 0.1f, {0, 0}, {4, 1}, 90));
  EXPECT_FALSE(CG::CircleVsOrientedRect({1.9f, 0}, 0.1f, {0, 0}, {4, 1}, 90));
  EXPECT_TRUE(CG::CircleVsOrientedRect({1.9f, 0}, 0.1f, {0, 0}, {4, 1}, 0));
  // The offset (1.4, 1.4) is 1.98 long and runs along the turned rectangle, within its half length
  // of 2. The offset (1.5, 0) of the next check lies 1.06 to its side, far outside the thin strip.
  EXPECT_TRUE(CG::CircleVsOrientedRect({11.4f, 21.4f}, 0.1f, {10, 20}, {4, 0.2f}, 45));
  EXPECT_FALSE(CG::CircleVsOrientedRect({11.5f, 20}, 0.1f, {10, 20}, {4, 0.2f}, 45));
}

}  // namespace
}  // namespace emberwall
