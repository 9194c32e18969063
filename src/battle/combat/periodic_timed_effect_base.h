// PeriodicTimedEffectBase<T> is a timed effect that also acts every TickInterval seconds of game time (poison
// damage). A long frame gives several ticks and the rest carries over; a tick that ends the effect (its
// damage killed the enemy) ends the ticking. Stacking leaves the tick timer alone.
//
// TickInterval must be above 0; an interval that is not makes the effect end instead of ticking for ever.
#pragma once

#include <memory>

#include "battle/combat/timed_effect_base.h"

namespace emberwall {

template <typename T, typename TOwner = EnemyControllerBase>
class PeriodicTimedEffectBase : public TimedEffectBase<T, TOwner> {
 protected:
  PeriodicTimedEffectBase(TOwner& owner, std::shared_ptr<T> data, float initial_duration)
      : TimedEffectBase<T, TOwner>(owner, std::move(data), initial_duration) {}

  void OnUpdateTimed(float delta_time) override {
    _tickTimer += delta_time;
    while (!this->IsExpired()) {
      float interval = TickInterval();
      if (!(interval > 0)) {
        this->Remove();
        return;
      }
      if (_tickTimer < interval) return;
      _tickTimer -= interval;
      OnTick();
    }
  }
  void OnStacked(const std::shared_ptr<T>& new_data) override {}
  virtual float TickInterval() const = 0;
  virtual void OnTick() = 0;

  float TickTimer() const { return _tickTimer; }

 private:
  float _tickTimer = 0;
};

}  // namespace emberwall
