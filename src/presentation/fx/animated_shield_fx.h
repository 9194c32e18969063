// A shield's glow: the template animates itself; the effect only keeps the time it is shown and then goes
// back to its pool.
#pragma once

#include <cstdint>

#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedShieldFx final : public CachedBehaviour, public IPooledObject {
 public:
  float LifeTime() const { return life_time_; }
  void SetLifeTime(float seconds) { life_time_ = seconds; }

  void Play();
  void ReturnToPool() override;

  FxPlays plays;

 private:
  float life_time_ = 1.6f;  // seconds of game time

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&AnimatedShieldFx::life_time_>("lifeTime"));
  }
  DESCRIBE(AnimatedShieldFx, CachedBehaviour)
};

}  // namespace emberwall
