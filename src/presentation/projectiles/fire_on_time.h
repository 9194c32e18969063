// A fire rate of one shot per `time` seconds: the shot's event, the wait, then the recharge's event. Both
// events are bound on the template.
#pragma once

#include "engine/core/event.h"
#include "presentation/cached_behaviour.h"
#include "presentation/projectiles/projectile_interfaces.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class FireOnTime final : public CachedBehaviour, public IFireRater {
 public:
  float time = 1;  // seconds of game time between a shot and its recharge
  ember::Event<> OnShoot;
  ember::Event<> OnRecharge;

  ember::Task<void> Wait() override;

  DESCRIBE(FireOnTime, CachedBehaviour, time, OnShoot, OnRecharge)
};

}  // namespace emberwall
