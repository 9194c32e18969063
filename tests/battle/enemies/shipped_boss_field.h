// The shipped enemy field with what the tests of the game's bosses lean on: frames run until something holds,
// and an ability found by its class where the test cannot go on without it.
#pragma once

#include <functional>
#include <stdexcept>

#include "battle/enemies/enemy_fixture.h"

namespace emberwall::testing {

class ShippedBossField : public ShippedEnemyField {
 public:
  // Frames of `frame` seconds until `done` holds, for `seconds` at most; whether it held.
  bool RunUntil(double seconds, const std::function<bool()>& done, double frame = 1.0 / 30) {
    for (double t = 0; t < seconds; t += frame) {
      if (done()) return true;
      engine.Frame(frame);
    }
    return done();
  }
  // As AbilityOfKind, throwing when the enemy has none.
  template <typename T>
  static T& AbilityOf(EnemyControllerBase& enemy) {
    if (T* found = AbilityOfKind<T>(enemy)) return *found;
    throw std::runtime_error("no such ability");
  }
};

}  // namespace emberwall::testing
