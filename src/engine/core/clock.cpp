/*
 * Turns the system clock's time since 1970 into whole 100 ns ticks counted from year 1.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace ember {

std::int64_t SystemUtcClock::NowTicks() const {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since_epoch);
  return kUnixEpochTicks + ticks.count();
}

}  // namespace ember
