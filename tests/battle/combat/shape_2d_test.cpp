/*
 * Checks the four 2D shapes: how they clean up their sizes and directions, their bounds, the
 * outlines they produce and whether two of them meet. ExpectMeet asks each pair from both sides,
 * since the answer must not depend on which shape is asked. Many pairs are chosen so that an easy
 * shortcut, such as comparing boxes, centres or corners, would answer wrongly. Outlines that
 * merely touch count as meeting.
 */
#include "battle/combat/shape_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/combat/circle_shape.h"
#include "battle/combat/collision_geometry_fast.h"
#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/ellipse_shape.h"
#include "battle/combat/rect_shape.h"

namespace emberwall {
namespace {

using V = ember::Vec2;

// Both ways round: every pair must answer the same from either side.
void ExpectMeet(const Shape2D& a, const Shape2D& b, bool expected, const char* what) {
  EXPECT_EQ(a.Intersects(b), expected) << what;
  EXPECT_EQ(b.Intersects(a), expected) << what << " (the other way round)";
}

// Negative circle and cone radii become 0, while rectangle and ellipse sizes stop at 0.0001. A
// cone opens to 360 degrees at most. Directions are normalised, and a zero vector means up.
TEST(Shape2DTest, ConstructionClampsSizesAndFacesUpWithoutADirection) {
  CircleShape circle(-1);
  EXPECT_EQ(circle.radius, 0);
  RectShape rect({0, 4}, V(1, 2), V(0, 0));
  EXPECT_FLOAT_EQ(rect.halfSize.x, 0.0001f);
  EXPECT_FLOAT_EQ(rect.halfSize.y, 2);
  EXPECT_EQ(rect.direction, V(0, 1));
  ConeSectorShape cone(-2, 400, V(0, 0), V(3, 0));
  EXPECT_EQ(cone.radius, 0);
  EXPECT_EQ(cone.angleDeg, 360);
  EXPECT_EQ(cone.direction, V(1, 0));
  EllipseShape ellipse(0, 2);
  EXPECT_FLOAT_EQ(ellipse.radiusX, 0.0001f);
  // The direction is open to writing after construction, so Forward has to repeat the fallback
  // instead of relying on the constructor.
  ellipse.direction = {0, 0};  // written later by an owner
  EXPECT_EQ(ellipse.Forward(), V(0, 1));
}

TEST(Shape2DTest, BoundsFollowTheFacing) {
  RectShape rect({2, 4}, V(0, 0), V(1, 0));  // 4 long along +x
  ember::Box box = rect.GetBounds();
  EXPECT_NEAR(box.max.x, 2, 1e-5);
  EXPECT_NEAR(box.max.y, 1, 1e-5);
  // The first radius lies across the facing and the second along it. Facing +x, the long radius 3
  // runs horizontally: 5 - 3 = 2 on the left, 5 + 1 = 6 on top.
  EllipseShape ellipse(1, 3, V(5, 5), V(1, 0));
  box = ellipse.GetBounds();
  EXPECT_NEAR(box.min.x, 2, 1e-5);
  EXPECT_NEAR(box.max.y, 6, 1e-5);
  // The edges lean 45 degrees to each side and end at height 1.41, so bounds taken from apex and
  // edge ends alone would miss the top of the arc at 2.
  ConeSectorShape quarter(2, 90, V(0, 0), V(0, 1));
  box = quarter.GetBounds();
  EXPECT_NEAR(box.min.x, -std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(box.max.y, 2, 1e-5) << "the facing axis reaches the full radius";
  EXPECT_NEAR(box.min.y, 0, 1e-5);
  // An opening this small counts as empty, and the bounds shrink to the apex.
  ConeSectorShape empty(2, 0.00005f, V(3, 3));
  EXPECT_EQ(empty.GetBounds(), (ember::Box{V(3, 3), V(3, 3)}));
}

TEST(Shape2DTest, CirclesAndRectangles) {
  ExpectMeet(CircleShape(1, V(0, 0)), CircleShape(1, V(2, 0)), true, "outlines touch");
  ExpectMeet(CircleShape(1, V(0, 0)), CircleShape(1, V(2.0001f, 0)), false, "apart by a step");
  // Facing (1, 1), its side lies 1 from the centre along the diagonal. The circle at (0.9, 0.9) is
  // 1.27 out, leaving a gap of 0.27 against a radius of 0.2.
  RectShape diamond({2, 2}, V(0, 0), V(1, 1));
  ExpectMeet(diamond, CircleShape(0.2f, V(0.9f, 0.9f)), false, "in the box, beyond the turned corner");
  ExpectMeet(diamond, CircleShape(0.2f, V(0.6f, 0.6f)), true, "over the turned edge");
  ExpectMeet(RectShape({6, 1}), RectShape({1, 6}), true, "a plus sign");
  ExpectMeet(RectShape({1, 1}, V(0, 0)), RectShape({1, 1}, V(1.01f, 0)), false, "side by side");
  // Upright, the second square would begin at x 0.6 and miss. Turned, its tip reaches 1.1 - 0.71 =
  // 0.39, inside the first one's edge at 0.5.
  ExpectMeet(RectShape({1, 1}, V(0, 0)), RectShape({1, 1}, V(1.1f, 0), V(1, 1)), true,
             "a diamond's tip over the edge");
}

TEST(Shape2DTest, Ellipses) {
  ExpectMeet(EllipseShape(2, 0.5f, V(0, 0), V(0, 1)), CircleShape(0, V(0, 0)), true, "a point at the centre");
  ExpectMeet(EllipseShape(2, 0.5f, V(0, 0), V(0, 1)), CircleShape(0.3f, V(2.2f, 0)), true,
             "across, touching");
  ExpectMeet(EllipseShape(2, 0.5f, V(0, 0), V(0, 1)), CircleShape(0.3f, V(0, 0.9f)), false, "along, short");
  ExpectMeet(EllipseShape(2, 0.5f), EllipseShape(2, 0.5f), true, "sharing a centre");
  // The centres are 0.71 apart along the short axes, which together cover only 0.4. The next pair
  // is moved along the long axes instead, so it overlaps.
  ExpectMeet(EllipseShape(2, 0.2f, V(0, 0), V(1, 1)), EllipseShape(2, 0.2f, V(0.5f, 0.5f), V(1, 1)), false,
             "parallel and apart, boxes overlapping");
  ExpectMeet(EllipseShape(2, 0.2f, V(0, 0), V(1, 1)), EllipseShape(2, 0.2f, V(0.2f, -0.2f), V(1, 1)), true,
             "parallel and overlapping");
  ExpectMeet(EllipseShape(3, 0.2f), EllipseShape(0.2f, 3), true, "crossed, no centre inside the other");
  // The rectangle's centre is past the ellipse's end at x 2, but its corner at (1.95, 0.1) gives
  // 0.95 + 0.04 = 0.99, just under 1.
  ExpectMeet(RectShape({0.2f, 0.2f}, V(2.05f, 0)), EllipseShape(2, 0.5f), true, "a corner inside");
  ExpectMeet(RectShape({8, 0.1f}, V(0, 0)), EllipseShape(2, 0.5f, V(0, 0.52f)), true, "a thin bar under");
  // The nearest corner (1.7, 0.3) gives 0.72 + 0.36 = 1.08, just over 1.
  ExpectMeet(RectShape({1, 1}, V(2.2f, 0.8f)), EllipseShape(2, 0.5f), false, "near the end, outside");
}

TEST(Shape2DTest, Cones) {
  ConeSectorShape quarter(3, 90, V(0, 0), V(0, 1));
  ExpectMeet(quarter, CircleShape(0.5f, V(0, 3.4f)), true, "touching the arc inside the opening");
  ExpectMeet(quarter, CircleShape(0.5f, V(0, 3.51f)), false, "just beyond the arc");
  // The centre lies outside the 45 degree edge but only 0.6 / 1.41 = 0.42 from it, less than the
  // radius 0.5. In the next case the distance is 1.2.
  ExpectMeet(quarter, CircleShape(0.5f, V(1.5f, 0.9f)), true, "reaching the edge from outside the opening");
  ExpectMeet(quarter, CircleShape(0.5f, V(2, 0.3f)), false, "short of the edge");
  ExpectMeet(quarter, CircleShape(0.3f, V(0, -0.5f)), false, "behind the apex");
  ExpectMeet(quarter, RectShape({0.5f, 0.5f}, V(0, 2)), true, "a square inside");
  // The corners are at x -4 and 4, far outside, so a test of corners alone would miss this.
  ExpectMeet(quarter, RectShape({8, 0.2f}, V(0, 2.9f)), true, "a bar across the arc, no corner inside");
  ExpectMeet(quarter, RectShape({1, 1}, V(0, -0.4f)), true, "the apex inside the rectangle");
  ExpectMeet(quarter, RectShape({0.5f, 0.5f}, V(2.5f, 0.5f)), false, "beside the opening");
  ExpectMeet(quarter, EllipseShape(0.2f, 0.2f, V(0, 1.5f)), true, "an ellipse inside");
  ExpectMeet(quarter, EllipseShape(4, 0.2f, V(0, 3.1f)), true, "a long ellipse across the arc");
  ExpectMeet(quarter, EllipseShape(0.5f, 0.5f, V(-2.5f, 0.5f)), false, "beside the opening");

  ConeSectorShape empty(3, 0.0001f, V(0, 0), V(0, 1));
  ExpectMeet(empty, ConeSectorShape(3, 90, V(0, 0)), false, "an empty cone meets no cone");
  ExpectMeet(ConeSectorShape(1, 360, V(0, 0)), ConeSectorShape(1, 360, V(2, 0)), true, "full cones touch");
  ExpectMeet(ConeSectorShape(1, 360, V(0, 0)), ConeSectorShape(1, 360, V(2.01f, 0)), false, "full, apart");
  ExpectMeet(ConeSectorShape(2, 60, V(0, 0), V(1, 0)), ConeSectorShape(2, 60, V(3, 0), V(-1, 0)), true,
             "facing tips overlap");
  ExpectMeet(ConeSectorShape(2, 60, V(0, 0), V(-1, 0)), ConeSectorShape(2, 60, V(3, 0), V(1, 0)), false,
             "back to back");
  // Neither apex lies in the other cone; the two narrow wedges cross near (0, 1.8), so only
  // comparing their edges finds the overlap.
  ExpectMeet(ConeSectorShape(2, 20, V(0, 0), V(0, 1)), ConeSectorShape(2, 20, V(1, 1.8f), V(-1, 0)), true,
             "edges crossing");
}

TEST(Shape2DTest, EveryShapeMeetsItself) {
  CircleShape circle(1, V(3, 4));
  RectShape rect({1, 2}, V(3, 4), V(1, 2));
  EllipseShape ellipse(1, 2, V(3, 4), V(2, 1));
  ConeSectorShape cone(2, 45, V(3, 4), V(-1, 0));
  // Identical shapes have no offset between their centres, the case where a method that starts
  // from the centre difference has no direction to go on.
  for (const Shape2D* shape : std::initializer_list<const Shape2D*>{&circle, &rect, &ellipse, &cone})
    EXPECT_TRUE(shape->Intersects(*shape));
}

// A polyline of n segments has n + 1 points. The ellipse ends where it began, and the arc runs
// from the right edge to the left, with its middle point on the facing. A cone without an opening
// gives a single point.
TEST(Shape2DTest, PolylinesRunRoundTheOutlineAndAlongTheArc) {
  EllipseShape ellipse(2, 1);
  EXPECT_EQ(ellipse.GetPolyline(3).size(), 9u) << "at least 8 segments";
  const auto& outline = ellipse.GetPolyline(16);
  ASSERT_EQ(outline.size(), 17u);
  EXPECT_NEAR(outline.front().x, outline.back().x, 1e-5);
  EXPECT_NEAR(outline.front().x, 2, 1e-5) << "starts across, on the right axis";

  ConeSectorShape cone(1, 90, V(0, 0), V(0, 1));
  const auto& arc = cone.BuildArcPolyline(48);
  ASSERT_EQ(arc.size(), 49u);
  EXPECT_NEAR(arc.front().x, std::sqrt(0.5f), 1e-5) << "from the right edge";
  EXPECT_NEAR(arc.back().x, -std::sqrt(0.5f), 1e-5) << "to the left";
  EXPECT_NEAR(arc[24].y, 1, 1e-5);
  EXPECT_EQ(ConeSectorShape(1, 0, V(5, 5)).BuildArcPolyline(48).size(), 1u);
}

TEST(Shape2DTest, GjkAnswersForTwoEllipsesAndRunsOutAsAHit) {
  using F = CollisionGeometryFast;
  EXPECT_FALSE(F::EllipseVsEllipse({0, 0}, {0, 1}, 1, 1, {5, 0}, {0, 1}, 1, 1, 18)) << "out of reach";
  EXPECT_TRUE(F::EllipseVsEllipse({0, 0}, {0, 1}, 1, 1, {1.9f, 0}, {0, 1}, 1, 1, 18));
  // The boxes of these two unit circles overlap, but the centres are 2.05 apart, just more than
  // the radii together.
  EXPECT_FALSE(F::EllipseVsEllipse({0, 0}, {0, 1}, 1, 1, {1.45f, 1.45f}, {0, 1}, 1, 1, 18));
  F::SupportEllipse a, b;
  a.a = a.b = b.a = b.b = 1;
  b.center = {1, 0};
  // With a budget of 0 the search can't take a step, so the answer shows what running out returns.
  EXPECT_TRUE(F::GjkIntersect(a, b, 0)) << "undecided counts as meeting";
}

}  // namespace
}  // namespace emberwall
