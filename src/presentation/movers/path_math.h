// The small vector rules every path shares: a vector counts as zero unless it is longer than 1e-5, and
// angles are degrees counter-clockwise from the X axis.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace emberwall {

inline constexpr float kPathEpsilon = 1e-5f;

// The unit vector along `v`, or zero for a vector too short to have a direction.
inline ember::Vec2 NormalizedOrZero(ember::Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  return length > kPathEpsilon ? v / length : ember::Vec2{0, 0};
}

inline float Length(ember::Vec2 v) { return std::hypot(v.x, v.y); }

inline float AngleOf(ember::Vec2 v) { return std::atan2(v.y, v.x) * 57.29577951308232f; }

// `from` moved towards `to` by at most `step`; exactly `to` when it is closer than that.
inline ember::Vec2 MoveTowards(ember::Vec2 from, ember::Vec2 to, float step) {
  const ember::Vec2 delta = to - from;
  const float distance = std::hypot(delta.x, delta.y);
  if (distance <= step || distance <= kPathEpsilon) return to;
  return from + delta / distance * step;
}

}  // namespace emberwall
