/*
 * Plays a hit animation when the rig is present and starts the timed return either way, so a
 * missing rig does not keep the effect out.
 */
#include "presentation/fx/animated_hit_m7.h"

#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedHitM7::Play() {
  std::uint64_t play = plays.Next();
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->Play(STR_ANIM_HIT, false);
  ReturnAfter(*this, lifeTime, play);
}

void AnimatedHitM7::ReturnToPool() {
  plays.Next();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
