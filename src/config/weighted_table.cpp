/*
 * Draws from the current engine's generator; the bound check keeps a negative from becoming a huge
 * unsigned one.
 */
#include "config/weighted_table.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace emberwall::detail {

std::int64_t WeightedRandomBelow(std::int64_t bound) {
  if (bound <= 0) return 0;
  return static_cast<std::int64_t>(ember::Engine::Current().Rng().Below(static_cast<std::uint64_t>(bound)));
}

}  // namespace emberwall::detail
