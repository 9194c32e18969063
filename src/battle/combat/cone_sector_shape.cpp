/*
 * Tests a cone against points, circles, rectangles, ellipses and other cones, and gives its
 * bounding box and arc outline. The pair tests look both for a point of one shape inside the other
 * and for boundaries that meet, because containment alone produces no crossing. Circles and cones
 * are solved directly, while rectangles and ellipses meet the arc as short chords from
 * BuildArcPolyline. That method refills one static list on each call, so these tests must not run
 * on several threads at once.
 */
#include "battle/combat/cone_sector_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/combat/circle_shape.h"
#include "battle/combat/ellipse_shape.h"
#include "battle/combat/rect_shape.h"
#include "battle/combat/shape_math.h"

namespace emberwall {

using namespace shape_math;

std::vector<ember::Vec2> ConeSectorShape::_arcCache;

namespace {

// The point-in-cone rule, also for the other cone of a pair.
bool InCone(ember::Vec2 p, ember::Vec2 c, ember::Vec2 f, float r, float cos_half) {
  const ember::Vec2 v = p - c;
  const float d = Length(v);
  if (d > r + kEps) return false;
  // The apex has no direction, so it is accepted before the division below.
  if (d <= kEps) return true;
  // f must be a unit vector for this to compare cosines. With a 90 degree cone facing (1, 0) the
  // limit is about 0.707: (3, 3) lies on the edge and passes, (3, 4) gives 0.6 and fails.
  return Dot(v / d, f) >= cos_half - kEps;
}

// Within the opening; the distance is not tested.
bool OnArc(ember::Vec2 p, ember::Vec2 c, ember::Vec2 f, float cos_half) {
  const ember::Vec2 v = p - c;
  const float d = Length(v);
  if (d <= kEps) return true;
  return Dot(v / d, f) >= cos_half - kEps;
}

// Segment s-e against the arc of a cone.
bool SegmentMeetsArc(ember::Vec2 s, ember::Vec2 e, const ConeSectorShape& cone) {
  const ember::Vec2 d = e - s;
  const ember::Vec2 m = s - cone.center;
  const float b = 2 * Dot(d, m);
  const float a = Dot(d, d);
  // Solves |m + d * t| = radius for t, where 0 is s and 1 is e. From (0, 0) to (10, 0) against
  // radius 4 at (12, 0), disc is 6400 and t is 0.8 or 1.6, so only (8, 0) is on the segment. The
  // segment needs some length, as a is a divisor; IntersectsCone turns away zero radii first.
  const float disc = b * b - 4 * a * (Dot(m, m) - cone.radius * cone.radius);
  if (disc < 0) return false;
  const float root = std::sqrt(disc);
  const ember::Vec2 f = cone.Forward();
  const float cos_half = cone.CosHalf();
  for (const float t : {(-b - root) / (2 * a), (root - b) / (2 * a)})
    if (t >= 0 && t <= 1 && OnArc(s + d * t, cone.center, f, cos_half)) return true;
  return false;
}

// Where two circles cross: none, one or two points.
int CircleCrossings(ember::Vec2 c1, float r1, ember::Vec2 c2, float r2, ember::Vec2 out[2]) {
  const ember::Vec2 d = c2 - c1;
  const float dist = Length(d);
  if (dist < 1e-8f || dist > r1 + r2 + kEps || dist < std::fabs(r1 - r2) - kEps) return 0;
  // a is the distance from c1 to the chord through the crossings, and k is half that chord. Radii
  // 5 and 5 at distance 6 give a = 3 and k = 4. The kEps slack above lets slightly separated
  // circles through, so the value under the root is held at 0.
  const float a = (r1 * r1 - r2 * r2 + dist * dist) / (2 * dist);
  const float k = std::sqrt(std::max(r1 * r1 - a * a, 0.0f));
  const ember::Vec2 m = c1 + (d / dist) * a;
  if (k <= kEps) {
    out[0] = m;
    return 1;
  }
  const ember::Vec2 perp = ember::Vec2(-d.y, d.x) / dist;
  out[0] = m + perp * k;
  out[1] = m - perp * k;
  return 2;
}

}  // namespace

ConeSectorShape::ConeSectorShape(float r, float angle_deg, std::optional<ember::Vec2> at,
                                 std::optional<ember::Vec2> dir)
    : Shape2D(at, dir), radius(std::max(r, 0.0f)), angleDeg(std::clamp(angle_deg, 0.0f, 360.0f)) {}

// Falls steadily as the opening grows: 90 degrees gives about 0.707, 180 gives 0, 270 gives about
// -0.707. One >= test therefore also serves cones wider than a half circle.
float ConeSectorShape::CosHalf() const { return std::cos(angleDeg * 0.5f * kDegToRad); }

ember::Vec2 ConeSectorShape::EdgePlus() const {
  return center + Rotate(Forward(), angleDeg * 0.5f * kDegToRad) * radius;
}

ember::Vec2 ConeSectorShape::EdgeMinus() const {
  return center + Rotate(Forward(), -angleDeg * 0.5f * kDegToRad) * radius;
}

bool ConeSectorShape::ContainsPoint(ember::Vec2 p) const {
  return InCone(p, center, Forward(), radius, CosHalf());
}

const std::vector<ember::Vec2>& ConeSectorShape::BuildArcPolyline(int seg) const {
  if (IsEmpty() || seg < 1) {
    // A single point makes no segment, so the loops over the arc in the pair tests do nothing.
    _arcCache.assign(1, center);
    return _arcCache;
  }
  _arcCache.resize(static_cast<std::size_t>(seg) + 1);
  const ember::Vec2 f = Forward();
  const float half = angleDeg * 0.5f * kDegToRad;
  const float opening = angleDeg * kDegToRad;
  for (int i = 0; i <= seg; ++i) {
    // Runs from -half to +half: 90 degrees in 2 steps gives -45, 0 and 45.
    const float a = static_cast<float>(i) / static_cast<float>(seg) * opening - half;
    _arcCache[static_cast<std::size_t>(i)] = center + Rotate(f, a) * radius;
  }
  return _arcCache;
}

ember::Box ConeSectorShape::GetBounds() const {
  if (IsFull()) return {center - ember::Vec2(radius), center + ember::Vec2(radius)};
  if (IsEmpty()) return {center, center};
  ember::Box box{center, center};
  const ember::Vec2 f = Forward();
  Widen(box, EdgeMinus());
  Widen(box, EdgePlus());
  Widen(box, center + f * radius);
  const float cos_half = CosHalf();
  // The arc may bulge past its ends where it crosses an axis direction. With radius 10, facing 30
  // degrees and opening 90, the ends and middle reach only x = 9.66, while the arc reaches 10 on
  // the x axis.
  for (const ember::Vec2 axis :
       {ember::Vec2(1, 0), ember::Vec2(0, 1), ember::Vec2(-1, 0), ember::Vec2(0, -1)})
    if (Dot(axis, f) >= cos_half - kEps) Widen(box, center + axis * radius);
  return box;
}

bool ConeSectorShape::IntersectsCircle(const CircleShape& other) const {
  const ember::Vec2 to = other.center - center;
  const float dist = Length(to);
  const float r = other.radius;
  if (dist > radius + r) return false;
  if (ContainsPoint(other.center)) return true;
  for (const ember::Vec2 edge : {EdgePlus(), EdgeMinus()})
    if (LengthSq(ClosestOnSegment(center, edge, other.center) - other.center) <= r * r + kEps) return true;
  // The centre is outside the cone but within its opening, so it lies beyond the arc and the gap
  // is dist - radius. Centres outside the opening are settled by the edge test above.
  if (dist > kEps && Dot(to / dist, Forward()) >= CosHalf() - kEps)
    return std::fabs(dist - radius) <= r + kEps;
  return false;
}

bool ConeSectorShape::IntersectsRect(const RectShape& other) const {
  // Neighbouring entries must be joined by a side, with the last joined to the first, because the
  // loops below pair them that way.
  const std::array<ember::Vec2, 4> corners = other.Corners();
  const ember::Vec2 f = Forward();
  const float cos_half = CosHalf();
  for (const ember::Vec2& corner : corners)
    if (InCone(corner, center, f, radius, cos_half)) return true;
  if (other.ContainsPoint(center)) return true;
  for (const ember::Vec2 edge : {EdgePlus(), EdgeMinus()})
    for (int e = 0; e < 4; ++e)
      if (SegmentsCross(center, edge, corners[e], corners[(e + 1) % 4])) return true;
  // Catches a side that cuts only the bulge. For radius 10 and 90 degrees facing (1, 0), a long
  // side at x = 9 misses both straight edges, which end at x = 7.07. The chords run just inside
  // the true arc.
  const std::vector<ember::Vec2>& arc = BuildArcPolyline(48);
  for (std::size_t i = 0; i + 1 < arc.size(); ++i)
    for (int e = 0; e < 4; ++e)
      if (SegmentsCross(arc[i], arc[i + 1], corners[e], corners[(e + 1) % 4])) return true;
  return false;
}

bool ConeSectorShape::IntersectsEllipse(const EllipseShape& other) const {
  if (ContainsPoint(other.center)) return true;
  if (other.ContainsPoint(center, 1.000001f)) return true;
  const std::vector<ember::Vec2>& outline = other.GetPolyline(96);
  const ember::Vec2 plus = EdgePlus();
  const ember::Vec2 minus = EdgeMinus();
  // The last point is not joined to the first here, so a closed outline has to repeat its first
  // point.
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    if (SegmentsCross(center, plus, outline[i], outline[i + 1])) return true;
    if (SegmentsCross(center, minus, outline[i], outline[i + 1])) return true;
  }
  // Left until last because it can compare every chord with every outline segment.
  const std::vector<ember::Vec2>& arc = BuildArcPolyline(48);
  for (std::size_t a = 0; a + 1 < arc.size(); ++a)
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
      if (SegmentsCross(arc[a], arc[a + 1], outline[i], outline[i + 1])) return true;
  return false;
}

bool ConeSectorShape::IntersectsCone(const ConeSectorShape& other) const {
  if (IsEmpty() || other.IsEmpty() || radius <= 0 || other.radius <= 0) return false;
  const float reach = radius + other.radius;
  if (IsFull() && other.IsFull()) return LengthSq(center - other.center) <= reach * reach;
  if (LengthSq(other.center - center) > reach * reach) return false;

  const ember::Vec2 c1 = center, c2 = other.center;
  const ember::Vec2 f1 = Forward(), f2 = other.Forward();
  const float cos1 = CosHalf(), cos2 = other.CosHalf();
  const float r1 = radius, r2 = other.radius;
  const ember::Vec2 e1p = EdgePlus(), e1m = EdgeMinus(), e2p = other.EdgePlus(), e2m = other.EdgeMinus();

  // A cone lying wholly inside the other is found here by its apex, as their boundaries need not
  // cross.
  if (InCone(c1, c2, f2, r2, cos2) || InCone(c2, c1, f1, r1, cos1)) return true;
  if (InCone(e1p, c2, f2, r2, cos2) || InCone(e1m, c2, f2, r2, cos2)) return true;
  if (InCone(e2p, c1, f1, r1, cos1) || InCone(e2m, c1, f1, r1, cos1)) return true;
  for (const ember::Vec2 mine : {e1p, e1m})
    for (const ember::Vec2 theirs : {e2p, e2m})
      if (SegmentsCrossParametric(c1, mine, c2, theirs)) return true;
  if (SegmentMeetsArc(c1, e1p, other) || SegmentMeetsArc(c1, e1m, other)) return true;
  if (SegmentMeetsArc(c2, e2p, *this) || SegmentMeetsArc(c2, e2m, *this)) return true;
  // Two arcs can meet with no edge involved. Cones of radius 5 and 120 degrees, facing each other
  // 6 apart, are found only here: the crossings sit 3 along and 4 across, and their cosine 0.6
  // passes the limit 0.5.
  ember::Vec2 crossings[2];
  const int count = CircleCrossings(c1, r1, c2, r2, crossings);
  for (int i = 0; i < count; ++i)
    if (OnArc(crossings[i], c1, f1, cos1) && OnArc(crossings[i], c2, f2, cos2)) return true;
  return false;
}

}  // namespace emberwall
