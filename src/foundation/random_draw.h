// The kinds of draw every random pick of the game makes, both from the engine's one generator so that a
// seed replays a game: a whole number from [min, max) and a real number from [min, max], and a point of the
// unit disc.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace emberwall {

// Uniform in [min, max_exclusive); min when the range is empty.
inline int RandomInt(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(ember::Engine::Current().Rng().Below(span)));
}

// Uniform in [min, max], both ends included.
inline float RandomReal(float min, float max) {
  constexpr std::uint64_t kSteps = 1u << 24;  // a float's mantissa: every step is representable
  auto step = ember::Engine::Current().Rng().Below(kSteps + 1);
  return min + (max - min) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

// Uniform over the unit disc.
inline ember::Vec2 RandomInsideUnitCircle() {
  float angle = RandomReal(0, 6.2831853f);
  float radius = std::sqrt(RandomReal(0, 1));
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace emberwall
