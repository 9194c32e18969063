// One play of a pooled effect at a time. Each play gets a number; a wait begun in an older play (the effect
// was played again or released meanwhile) lets go instead of ending the new one.
#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "engine/async/waits.h"

namespace emberwall {

class FxPlays {
 public:
  std::uint64_t Next() { return ++current_; }
  bool IsCurrent(std::uint64_t play) const { return play == current_; }

 private:
  std::uint64_t current_ = 0;
};

// Hands `fx` back to its pool after `seconds` of game time, unless that play is over by then. `Fx` keeps its
// plays in a member `plays` and has `ReturnToPool()`.
template <typename Fx>
ember::Task<void> ReturnAfter(Fx& fx, double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  if (fx.plays.IsCurrent(play)) fx.ReturnToPool();
}

}  // namespace emberwall
