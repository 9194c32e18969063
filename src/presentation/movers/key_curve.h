// A value over a path's progress, as templates author it: the height of an arc, the scale of a throw, the
// speed of a projectile. Keys (progress, value) are joined by straight lines and held flat before the first
// and after the last, so a flight asked for beyond its end keeps the last key's value. With no keys it is 0.
//
//   curve='{"keys": [[0, 0], [0.5, 1], [1, 0]]}'
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct KeyCurve {
  std::vector<ember::Vec2> keys;  // x: progress, ascending; y: value

  float Evaluate(float progress) const;

  DESCRIBE(KeyCurve, void, keys)
};

}  // namespace emberwall
