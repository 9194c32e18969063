/*
 * Evaluates curves and gradients through one shared key search; the two differ only in how they
 * mix values and in what they return without keys.
 */
#include "engine/render/curve.h"

namespace ember::render {

namespace {

template <typename T, typename Mix>
T Sample(const std::vector<std::pair<float, T>>& keys, float life, T empty, Mix mix) {
  if (keys.empty()) return empty;
  if (life <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The first key at or after life ends the segment, so keys must ascend. Two keys at one time
    // make a step: exactly there the earlier value holds, just past it the later.
    if (life <= keys[i].first) {
      const auto& [t0, v0] = keys[i - 1];
      const auto& [t1, v1] = keys[i];
      float span = t1 - t0;
      return mix(v0, v1, span > 0 ? (life - t0) / span : 1.0f);
    }
  }
  return keys.back().second;
}

}  // namespace

float Curve::At(float life) const {
  return Sample(keys, life, 1.0f, [](float a, float b, float t) { return a + (b - a) * t; });
}

Color Gradient::At(float life) const {
  return Sample(keys, life, Color::White(),
                [](const Color& a, const Color& b, float t) { return Lerp(a, b, t); });
}

}  // namespace ember::render
