/*
 * Plays a clip once, then goes back to its pool after lifeTime.
 */
#include "presentation/fx/animated_boss_dead_fx.h"

#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedBossDeadFx::Play() {
  std::uint64_t play = plays.Next();
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->Play(STR_ANIM_DIE, false);
  ReturnAfter(*this, lifeTime, play);
}

void AnimatedBossDeadFx::ReturnToPool() {
  // Takes a new number, so the one given to ReturnAfter is no longer the latest.
  plays.Next();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
