/*
 * Plays a one-shot rig animation at a point and leaves the release to a timed return that carries
 * this play's number.
 */
#include "presentation/fx/animated_crit_buff.h"

#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedCritBuff::Play(ember::Vec2 position) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) {
    ReturnToPool();
    return;
  }
  std::uint64_t play = plays.Next();
  SetWorldPosition(position);
  skeleton->Play(animName, false);
  ReturnAfter(*this, lifeTime, play);
}

void AnimatedCritBuff::ReturnToPool() {
  // Moves on from the number that a pending return was given.
  plays.Next();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
