// Values over a particle's or a trail point's life (0 at birth, 1 at death): keys joined by straight lines,
// held flat before the first and after the last. An empty curve is 1 and an empty gradient white, so they
// multiply harmlessly.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace ember::render {

struct Curve {
  std::vector<std::pair<float, float>> keys;  // (life, value), life ascending

  static Curve Constant(float v) { return {{{0, v}}}; }
  static Curve Line(float from, float to) { return {{{0, from}, {1, to}}}; }
  float At(float life) const;
};

struct Gradient {
  std::vector<std::pair<float, Color>> keys;  // (life, colour), life ascending

  static Gradient Constant(Color c) { return {{{0, c}}}; }
  static Gradient Line(Color from, Color to) { return {{{0, from}, {1, to}}}; }
  Color At(float life) const;
};

}  // namespace ember::render
