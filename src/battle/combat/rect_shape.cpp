/*
 * Runs the hit tests of an oriented rectangle, mostly by moving the other shape's points into its
 * local frame, where the sides are axis-aligned. Circles use the closest point, rectangles use
 * separating axes, and ellipses use containment both ways followed by edge crossings. The cone
 * pair is handed over to the cone.
 */
#include "battle/combat/rect_shape.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/circle_shape.h"
#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/ellipse_shape.h"
#include "battle/combat/shape_math.h"

namespace emberwall {

using namespace shape_math;

RectShape::RectShape(ember::Vec2 size, std::optional<ember::Vec2> at, std::optional<ember::Vec2> dir)
    : Shape2D(at, dir), halfSize(std::max(size.x / 2, 0.0001f), std::max(size.y / 2, 0.0001f)) {}

std::array<ember::Vec2, 4> RectShape::Corners() const {
  const float hx = halfSize.x;
  const float hy = halfSize.y;
  // The corners run round the perimeter, so neighbours in the array share an edge; the ellipse
  // test relies on this order.
  return {ToWorld({-hx, -hy}), ToWorld({hx, -hy}), ToWorld({hx, hy}), ToWorld({-hx, hy})};
}

bool RectShape::ContainsPoint(ember::Vec2 p) const {
  const ember::Vec2 local = ToLocal(p);
  return std::fabs(local.x) <= halfSize.x + kEps && std::fabs(local.y) <= halfSize.y + kEps;
}

ember::Box RectShape::GetBounds() const {
  const std::array<ember::Vec2, 4> corners = Corners();
  ember::Box box{corners[0], corners[0]};
  for (const ember::Vec2& corner : corners) Widen(box, corner);
  return box;
}

bool RectShape::IntersectsCircle(const CircleShape& other) const {
  const ember::Vec2 local = ToLocal(other.center);
  // Clamping gives the rectangle's point nearest the circle's centre, or the centre itself when it
  // is inside. Half size (2, 1) and a local centre (5, 1) give (2, 1), so a radius of 3 just
  // touches. The half sizes must not be negative, or the clamp range would be reversed.
  const ember::Vec2 clamped(std::clamp(local.x, -halfSize.x, halfSize.x),
                            std::clamp(local.y, -halfSize.y, halfSize.y));
  return LengthSq(local - clamped) <= other.radius * other.radius;
}

bool RectShape::IntersectsRect(const RectShape& other) const {
  const ember::Vec2 r1 = Right(), f1 = Forward(), r2 = other.Right(), f2 = other.Forward();
  const ember::Vec2 d = other.center - center;
  // Two rectangles are apart exactly when their projections part on one of these four axes. Two
  // aligned squares of half size 1 have a reach of 2 on each axis: centres 2 apart still touch,
  // 2.1 apart do not.
  for (const ember::Vec2& axis : {r1, f1, r2, f2}) {
    const float reach = halfSize.x * std::fabs(Dot(axis, r1)) + halfSize.y * std::fabs(Dot(axis, f1)) +
                        other.halfSize.x * std::fabs(Dot(axis, r2)) +
                        other.halfSize.y * std::fabs(Dot(axis, f2));
    if (std::fabs(Dot(axis, d)) > reach + kEps) return false;
  }
  return true;
}

bool RectShape::IntersectsEllipse(const EllipseShape& other) const {
  const std::array<ember::Vec2, 4> corners = Corners();
  for (const ember::Vec2& corner : corners)
    if (other.ContainsPoint(corner, 1.000001f)) return true;
  // An ellipse wholly inside the rectangle contains no corner and crosses no edge, so this is the
  // test that finds it.
  if (ContainsPoint(other.center)) return true;
  const std::vector<ember::Vec2>& outline = other.GetPolyline(96);
  // Tests each chord against each edge, up to 96 x 4 = 384 crossings, hence the cheaper tests
  // first; the % 4 joins the last corner back to the first.
  for (std::size_t i = 0; i + 1 < outline.size(); ++i)
    for (int e = 0; e < 4; ++e)
      if (SegmentsCross(outline[i], outline[i + 1], corners[e], corners[(e + 1) % 4])) return true;
  return false;
}

// The cone owns the pair.
bool RectShape::IntersectsCone(const ConeSectorShape& other) const { return other.Intersects(*this); }

}  // namespace emberwall
