// The small vector rules the shape tests share: rotation, dot and cross products, and the two segment
// crossing tests with their tolerances. Internal to the shapes.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace emberwall::shape_math {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kEps = 0.000001f;

inline float Dot(ember::Vec2 a, ember::Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(ember::Vec2 a, ember::Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSq(ember::Vec2 v) { return Dot(v, v); }
inline float Length(ember::Vec2 v) { return std::sqrt(LengthSq(v)); }
// Divided by its length above 1e-5, else zero.
inline ember::Vec2 Normalised(ember::Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : ember::Vec2(0, 0);
}
// Counter-clockwise by `radians`.
inline ember::Vec2 Rotate(ember::Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.y * c + v.x * s};
}

inline void Widen(ember::Box& box, ember::Vec2 p) {
  box.min = glm::min(box.min, p);
  box.max = glm::max(box.max, p);
}

// The point of segment a-b closest to p.
inline ember::Vec2 ClosestOnSegment(ember::Vec2 a, ember::Vec2 b, ember::Vec2 p) {
  const ember::Vec2 ab = b - a;
  const float len_sq = LengthSq(ab);
  const float t = len_sq > 0 ? std::clamp(Dot(p - a, ab) / len_sq, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

inline bool OnSegmentBox(ember::Vec2 p, ember::Vec2 a, ember::Vec2 b) {
  return p.x >= std::min(a.x, b.x) - kEps && p.x <= std::max(a.x, b.x) + kEps &&
         p.y >= std::min(a.y, b.y) - kEps && p.y <= std::max(a.y, b.y) + kEps;
}

inline bool OppositeSigns(float a, float b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

// The orientation test of the pairs without a cone. A segment lying wholly inside a longer collinear one is
// not reported.
inline bool SegmentsCross(ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 q1, ember::Vec2 q2) {
  const float o1 = Cross(p2 - p1, q1 - p1);
  const float o2 = Cross(p2 - p1, q2 - p1);
  const float o3 = Cross(q2 - q1, p1 - q1);
  const float o4 = Cross(q2 - q1, p2 - q1);
  const bool first =
      (o1 == 0 && OnSegmentBox(q1, p1, p2)) || (o2 == 0 && OnSegmentBox(q2, p1, p2)) || OppositeSigns(o1, o2);
  const bool second =
      (o3 == 0 && OnSegmentBox(p1, q1, q2)) || (o4 == 0 && OnSegmentBox(p2, q1, q2)) || OppositeSigns(o3, o4);
  return first && second;
}

// The parametric test of the cone pairs.
inline bool SegmentsCrossParametric(ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 q1, ember::Vec2 q2) {
  const ember::Vec2 r = p2 - p1;
  const ember::Vec2 s = q2 - q1;
  const ember::Vec2 w = q1 - p1;
  const float den = Cross(r, s);
  const float num = Cross(w, r);
  if (std::fabs(num) < 1e-8f && std::fabs(den) < 1e-8f) {
    const float rr = Dot(r, r);
    const float t0 = Dot(w, r) / rr;
    const float t1 = t0 + Dot(s, r) / rr;
    return !(std::min(t0, t1) > 1 || std::max(t0, t1) < 0);
  }
  if (std::fabs(den) >= 1e-8f) {
    const float t = Cross(w, s) / den;
    const float u = num / den;
    return t >= -kEps && t <= 1 + kEps && u >= -kEps && u <= 1 + kEps;
  }
  return false;
}

}  // namespace emberwall::shape_math
