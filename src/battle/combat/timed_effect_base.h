// TimedEffectBase<T> is a status effect that lasts a time of game time. Each update takes the frame's time
// off, runs the timed hook (also in the frame in which the time runs out) and removes the effect at 0; an
// owner that is no longer alive removes it without the hook. Applying the same kind again asks
// GetStackedDuration (the base keeps the time: a concrete effect refreshes or extends it) and then OnStacked.
#pragma once

#include <memory>

#include "battle/combat/effect_base.h"

namespace emberwall {

template <typename T, typename TOwner = EnemyControllerBase>
class TimedEffectBase : public EffectBase<T, TOwner> {
 public:
  void Stack(const std::shared_ptr<EffectData>& data) override {
    std::shared_ptr<T> same = std::dynamic_pointer_cast<T>(data);
    if (!same) return;
    DurationRemaining = GetStackedDuration(*same);
    OnStacked(same);
  }

  float DurationRemaining = 0;  // seconds of game time left

 protected:
  TimedEffectBase(TOwner& owner, std::shared_ptr<T> data, float initial_duration)
      : EffectBase<T, TOwner>(owner, std::move(data)), _initialDuration(initial_duration) {}

  void OnBegun() override { DurationRemaining = _initialDuration; }
  void UpdateCore(float delta_time) override {
    if (!this->Alive()) {
      this->Remove();
      return;
    }
    DurationRemaining -= delta_time;
    OnUpdateTimed(delta_time);
    if (DurationRemaining <= 0) this->Remove();
  }
  virtual float GetStackedDuration(const T& new_data) { return DurationRemaining; }
  virtual void OnStacked(const std::shared_ptr<T>& new_data) {}
  virtual void OnUpdateTimed(float delta_time) {}

 private:
  float _initialDuration;
};

}  // namespace emberwall
