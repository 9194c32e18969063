/*
 * Finds the first key at or past the progress and interpolates from the key before it.
 */
#include "presentation/movers/key_curve.h"

namespace emberwall {

float KeyCurve::Evaluate(float progress) const {
  if (keys.empty()) return 0;
  if (progress <= keys.front().x) return keys.front().y;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const ember::Vec2 a = keys[i - 1];
    const ember::Vec2 b = keys[i];
    if (progress > b.x) continue;
    const float span = b.x - a.x;
    // Between keys (0.5, 1) and (1, 0), progress 0.75 gives 0.5.
    return span > 0 ? a.y + (b.y - a.y) * ((progress - a.x) / span) : b.y;
  }
  return keys.back().y;
}

}  // namespace emberwall
