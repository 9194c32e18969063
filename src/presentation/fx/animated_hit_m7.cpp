#include "presentation/fx/animated_hit_m7.h"

#include "engine/async/waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedHitM7::Play() {
  std::uint64_t play = ++play_;
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->Play(STR_ANIM_HIT, false);
  LiveFor(lifeTime, play);
}

ember::Task<void> AnimatedHitM7::LiveFor(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  if (play == play_) ReturnToPool();
}

void AnimatedHitM7::ReturnToPool() {
  ++play_;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
