/*
 * The task ends after the recharge event, so awaiting it paces shots.
 */
#include "presentation/projectiles/fire_on_time.h"

#include "engine/async/waits.h"

namespace emberwall {

ember::Task<void> FireOnTime::Wait() {
  OnShoot.Invoke();
  co_await ember::Delay(time);
  OnRecharge.Invoke();
}

}  // namespace emberwall
