#include "presentation/fx/animated_crit_buff.h"

#include "engine/async/waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedCritBuff::Play(ember::Vec2 position) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) {
    ReturnToPool();
    return;
  }
  std::uint64_t play = ++play_;
  SetWorldPosition(position);
  skeleton->Play(animName, false);
  LiveFor(lifeTime, play);
}

ember::Task<void> AnimatedCritBuff::LiveFor(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  if (play == play_) ReturnToPool();
}

void AnimatedCritBuff::ReturnToPool() {
  ++play_;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
