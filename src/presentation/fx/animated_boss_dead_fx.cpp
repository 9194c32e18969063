#include "presentation/fx/animated_boss_dead_fx.h"

#include "engine/async/waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedBossDeadFx::Play() {
  std::uint64_t play = ++play_;
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->Play(STR_ANIM_DIE, false);
  LiveFor(lifeTime, play);
}

ember::Task<void> AnimatedBossDeadFx::LiveFor(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  if (play == play_) ReturnToPool();
}

void AnimatedBossDeadFx::ReturnToPool() {
  ++play_;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
