/*
 * Decides whether two ellipses overlap without building their outlines. EllipseVsEllipse turns
 * away pairs whose enclosing circles are apart, then passes both to GjkIntersect, which asks the
 * shapes only for support points and moves a segment, then a triangle, of point differences
 * towards the origin.
 */
#include "battle/combat/collision_geometry_fast.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/shape_math.h"

namespace emberwall {

using namespace shape_math;

ember::Vec2 CollisionGeometryFast::SupportEllipse::Support(ember::Vec2 dir) const {
  const float u = Dot(dir, right);
  const float v = Dot(dir, fwd);
  // The length of dir cancels out. With a = 3, b = 2, u = 1 and v = 2, k is 5 and the point lies
  // 1.8 along right and 1.6 along fwd.
  const float k = std::sqrt((a * u) * (a * u) + (b * v) * (b * v));
  if (k < 1e-12f) return center;
  return center + right * (a * a * u / k) + fwd * (b * b * v / k);
}

bool CollisionGeometryFast::EllipseVsEllipse(ember::Vec2 c1, ember::Vec2 f1, float rx1, float ry1,
                                             ember::Vec2 c2, ember::Vec2 f2, float rx2, float ry2,
                                             int max_iters) {
  const float reach = std::max(rx1, ry1) + std::max(rx2, ry2);
  if (LengthSq(c1 - c2) > reach * reach) return false;
  auto make = [](ember::Vec2 c, ember::Vec2 f, float rx, float ry) {
    SupportEllipse e;
    e.center = c;
    e.fwd = Normalised(f);
    e.right = {e.fwd.y, -e.fwd.x};
    e.a = std::max(rx, kEps);
    e.b = std::max(ry, kEps);
    return e;
  };
  return GjkIntersect(make(c1, f1, rx1, ry1), make(c2, f2, rx2, ry2), max_iters);
}

bool CollisionGeometryFast::GjkIntersect(const ISupport2D& a, const ISupport2D& b, int max_iters) {
  auto support = [&](ember::Vec2 d) { return a.Support(d) - b.Support(-d); };
  const ember::Vec2 s = support({1, 0});
  if (s.x <= 0) return false;
  // The simplex, oldest first.
  ember::Vec2 simplex[2] = {s, {}};
  int count = 1;
  ember::Vec2 d = -s;
  for (int iter = 0; iter < max_iters; ++iter) {
    const ember::Vec2 p = support(d);
    // p is the farthest point along d, so if it does not get past the origin, no other does.
    if (Dot(d, p) <= 0) return false;
    const ember::Vec2 ao = -p;
    if (count == 1) {
      const ember::Vec2 ab = simplex[0] - p;
      d = ao * Dot(ab, ab) - ab * Dot(ab, ao);
      // The origin is on the line through both points, so neither side is nearer and either
      // perpendicular will do.
      if (LengthSq(d) < 1e-12f) d = {-ab.y, ab.x};
      simplex[1] = p;
      count = 2;
      continue;
    }
    const ember::Vec2 c = simplex[0];
    const ember::Vec2 bb = simplex[1];
    const ember::Vec2 ab = bb - p;
    const ember::Vec2 ac = c - p;
    // Perpendicular to ab and pointing away from c, which is dropped if the origin lies beyond.
    // The side between the older points needs no test: p was sought from there towards the origin.
    const ember::Vec2 ab_perp = ab * Dot(ac, ab) - ac * Dot(ab, ab);
    if (Dot(ab_perp, ao) > 0) {
      simplex[0] = bb;
      simplex[1] = p;
      d = ab_perp;
      continue;
    }
    const ember::Vec2 ac_perp = ac * Dot(ab, ac) - ab * Dot(ac, ac);
    if (Dot(ac_perp, ao) > 0) {
      simplex[0] = c;
      simplex[1] = p;
      d = ac_perp;
      continue;
    }
    return true;
  }
  return true;
}

}  // namespace emberwall
