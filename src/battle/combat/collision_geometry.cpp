/*
 * Tests a hit circle against each delivery shape with plain arithmetic and no stored state. The
 * round shapes compare distances, the rectangles measure to their nearest point, and the cone and
 * ring sector add an angle test that is widened by the circle's apparent size.
 */
#include "battle/combat/collision_geometry.h"

#include <algorithm>
#include <cmath>

namespace emberwall {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float Length(ember::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

ember::Vec2 Normalised(ember::Vec2 v) {
  const float length = Length(v);
  // A vector too short to have a direction becomes zero, for which AngleDeg then returns 0.
  return length > 0.00001f ? v / length : ember::Vec2(0, 0);
}

// 0 when either vector has no length.
float AngleDeg(ember::Vec2 a, ember::Vec2 b) {
  const float lengths = Length(a) * Length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos would give NaN; the clamp prevents
  // that.
  return std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

// The angle under which a circle of radius r is seen from a distance.
float SeenHalfAngleDeg(float r, float distance) {
  // Radius 1 at distance 2 gives 30 degrees. Once the circle covers the viewpoint the ratio passes
  // 1, and the clamp holds the result at 90.
  return std::asin(std::clamp(r / distance, -1.0f, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

bool CollisionGeometry::CircleVsCircle(ember::Vec2 center_a, float radius_a, ember::Vec2 center_b,
                                       float radius_b) {
  const ember::Vec2 d = center_a - center_b;
  const float reach = radius_a + radius_b;
  return d.x * d.x + d.y * d.y <= reach * reach;
}

bool CollisionGeometry::CircleVsRect(ember::Vec2 circle_center, float radius, ember::Vec2 rect_center,
                                     ember::Vec2 rect_size) {
  const ember::Vec2 half = rect_size * 0.5f;
  // Clamping the centre to the rectangle gives its nearest point, which is the centre itself when
  // inside. For a 4 x 2 rectangle at the origin and a circle at (3, 0), that is (2, 0), so radius
  // 1 just touches. Sizes must not be negative, since std::clamp needs ordered limits.
  const float cx = std::clamp(circle_center.x, rect_center.x - half.x, rect_center.x + half.x);
  const float cy = std::clamp(circle_center.y, rect_center.y - half.y, rect_center.y + half.y);
  const float dx = circle_center.x - cx;
  const float dy = circle_center.y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

bool CollisionGeometry::CircleVsEllipse(ember::Vec2 circle_center, float radius, ember::Vec2 ellipse_center,
                                        ember::Vec2 ellipse_size) {
  const float a = ellipse_size.x / 2;
  const float b = ellipse_size.y / 2;
  if (a <= 0 || b <= 0) return false;  // an area of no width meets nothing
  const float px = (circle_center.x - ellipse_center.x) / a;
  const float py = (circle_center.y - ellipse_center.y) / b;
  // For size 8 x 4 and radius 1, k is 1.5: the reach is 3 along the short axis, which is exact,
  // and 6 along the long one, where 5 would be exact.
  const float k = radius / std::min(a, b) + 1;
  return px * px + py * py <= k * k;
}

bool CollisionGeometry::CircleVsCone(ember::Vec2 circle_center, float circle_radius, ember::Vec2 cone_origin,
                                     float cone_radius, float cone_angle_deg, ember::Vec2 cone_direction) {
  const ember::Vec2 d = circle_center - cone_origin;
  const float dist = Length(d);
  if (dist > circle_radius + cone_radius) return false;
  // A circle centred on the origin has no bearing, so it is decided before the division by dist
  // below.
  if (dist <= 0.000001f) return true;
  const float angle = AngleDeg(d, Normalised(cone_direction));
  // A 60 degree cone reaches 30 degrees to each side; a circle seen under a half angle of 30 is
  // hit up to 60 degrees off the axis.
  return angle <= std::max(cone_angle_deg, 0.0f) / 2 + SeenHalfAngleDeg(circle_radius, dist);
}

bool CollisionGeometry::CircleVsArcSector(ember::Vec2 circle_center, float circle_radius,
                                          ember::Vec2 arc_origin, float inner_radius, float outer_radius,
                                          float arc_angle_deg, ember::Vec2 arc_direction) {
  const float r = std::max(circle_radius, 0.0f);
  const float lo = std::max(std::min(inner_radius, outer_radius), 0.0f);
  const float hi = std::max(inner_radius, outer_radius);
  const ember::Vec2 d = circle_center - arc_origin;
  const float dist = Length(d);
  // The circle covers distances dist - r to dist + r. For a ring from 3 to 5, radius 1 at distance
  // 1.5 ends at 2.5, inside the hole, and misses.
  if (dist + r < lo || dist - r > hi) return false;
  if (arc_angle_deg >= 359.9999f) return true;
  const ember::Vec2 dir = arc_direction.x * arc_direction.x + arc_direction.y * arc_direction.y > 1e-8f
                              ? Normalised(arc_direction)
                              : ember::Vec2(1, 0);
  // Both stay 0 for a circle centred on the origin, which skips the division by dist and passes
  // the angle test for an arc of 0 or more.
  float angle = 0;
  float extra = 0;
  if (dist > 0.000001f) {
    angle = AngleDeg(d, dir);
    extra = SeenHalfAngleDeg(r, dist);
  }
  return angle <= arc_angle_deg / 2 + extra;
}

bool CollisionGeometry::CircleVsOrientedRect(ember::Vec2 circle_center, float radius, ember::Vec2 rect_center,
                                             ember::Vec2 rect_size, float rect_angle_deg) {
  const float theta = rect_angle_deg / kDegreesPerRadian;
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  const float dx = circle_center.x - rect_center.x;
  const float dy = circle_center.y - rect_center.y;
  // Turning the offset back by the rectangle's angle makes the rectangle axis-aligned. At 90
  // degrees, an offset of (0, 3) becomes (3, 0), so it is measured against the width.
  const float x = dx * c + dy * s;
  const float y = -dx * s + dy * c;
  const float hx = rect_size.x / 2;
  const float hy = rect_size.y / 2;
  const float ox = x - std::clamp(x, -hx, hx);
  const float oy = y - std::clamp(y, -hy, hy);
  return ox * ox + oy * oy <= radius * radius;
}

}  // namespace emberwall
