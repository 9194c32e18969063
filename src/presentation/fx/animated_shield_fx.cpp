/*
 * Keeps the effect out for life_time_ seconds, each play taking a new number.
 */
#include "presentation/fx/animated_shield_fx.h"

#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedShieldFx::Play() { ReturnAfter(*this, life_time_, plays.Next()); }

void AnimatedShieldFx::ReturnToPool() {
  plays.Next();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
