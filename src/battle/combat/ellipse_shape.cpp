/*
 * Answers the hit questions for an oriented ellipse. A point is tested by scaling its local
 * coordinates by the radii; a circle is tested against a polyline of the outline; a second ellipse
 * goes to CollisionGeometryFast, while rectangles and cones run the test themselves. The polyline
 * sits in one static buffer, so a caller has to finish with it before anything asks for another.
 */
#include "battle/combat/ellipse_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/combat/circle_shape.h"
#include "battle/combat/collision_geometry_fast.h"
#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/rect_shape.h"
#include "battle/combat/shape_math.h"

namespace emberwall {

using namespace shape_math;

std::vector<ember::Vec2> EllipseShape::_polyCache;

// ContainsPoint divides by both radii, so the floor keeps them off zero; later writes to the
// fields bypass it.
EllipseShape::EllipseShape(float rx, float ry, std::optional<ember::Vec2> at, std::optional<ember::Vec2> dir)
    : Shape2D(at, dir), radiusX(std::max(rx, 0.0001f)), radiusY(std::max(ry, 0.0001f)) {}

ember::Box EllipseShape::GetBounds() const {
  const ember::Vec2 f = Forward();
  // Each extent is the root of the summed squares of both semi-axes projected on that world axis,
  // the right axis being (f.y, -f.x). Facing (1, 0) with radii 2 and 5 gives ex = 5 and ey = 2.
  const float ex = std::sqrt((radiusX * f.y) * (radiusX * f.y) + (radiusY * f.x) * (radiusY * f.x));
  const float ey = std::sqrt((radiusX * f.x) * (radiusX * f.x) + (radiusY * f.y) * (radiusY * f.y));
  return {center - ember::Vec2(ex, ey), center + ember::Vec2(ex, ey)};
}

bool EllipseShape::ContainsPoint(ember::Vec2 p, float bound) const {
  const ember::Vec2 local = ToLocal(p);
  const float x = local.x / radiusX;
  const float y = local.y / radiusY;
  return x * x + y * y <= bound;
}

const std::vector<ember::Vec2>& EllipseShape::GetPolyline(int segments) const {
  const int n = std::max(segments, 8);
  _polyCache.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    _polyCache[static_cast<std::size_t>(i)] = ToWorld({radiusX * std::cos(a), radiusY * std::sin(a)});
  }
  return _polyCache;
}

bool EllipseShape::IntersectsCircle(const CircleShape& other) const {
  if (ContainsPoint(other.center, 1)) return true;
  // Reached when the circle's centre is outside the ellipse: they still meet if one of the 96
  // chords comes within the radius, which also covers a circle that swallows the whole ellipse.
  const std::vector<ember::Vec2>& outline = GetPolyline(96);
  const float r_sq = other.radius * other.radius;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i)
    if (LengthSq(ClosestOnSegment(outline[i], outline[i + 1], other.center) - other.center) <= r_sq)
      return true;
  return false;
}

// The rectangle and the cone own their pairs with an ellipse.
bool EllipseShape::IntersectsRect(const RectShape& other) const { return other.Intersects(*this); }

bool EllipseShape::IntersectsEllipse(const EllipseShape& other) const {
  return CollisionGeometryFast::EllipseVsEllipse(center, Forward(), radiusX, radiusY, other.center,
                                                 other.Forward(), other.radiusX, other.radiusY, 18);
}

bool EllipseShape::IntersectsCone(const ConeSectorShape& other) const { return other.Intersects(*this); }

}  // namespace emberwall
