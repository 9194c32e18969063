#include "presentation/fx/animated_shield_fx.h"

#include "engine/async/waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedShieldFx::Play() { LiveFor(life_time_, ++play_); }

ember::Task<void> AnimatedShieldFx::LiveFor(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  if (play == play_) ReturnToPool();
}

void AnimatedShieldFx::ReturnToPool() {
  ++play_;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
