/*
 * Runs a rig through its start, loop and end animations in one coroutine, which checks its play
 * number after each wait and stops once a later play or a release has changed it.
 */
#include "presentation/fx/animated_elder_tree_ult.h"

#include "engine/async/waits.h"
#include "presentation/fx/fx_waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedElderTreeUlt::Play(ember::Vec2 position, float lifeTime) {
  if (!skeletonAnimation) {
    ReturnToPool();
    return;
  }
  std::uint64_t play = plays.Next();
  SetWorldPosition(position);
  Run(lifeTime, play);
}

ember::Task<void> AnimatedElderTreeUlt::Run(double life_time, std::uint64_t play) {
  ember::Ref<ember::anim::Skeleton> skeleton = skeletonAnimation;
  skeleton->Play(STR_ANIM_START, false);
  skeleton->Queue(STR_ANIM_LOOP, true);
  co_await ember::Delay(life_time);
  // The skeleton is checked again because it may have gone during the wait.
  if (!plays.IsCurrent(play) || !skeleton) co_return;
  auto entry = skeleton->Play(STR_ANIM_END, false);
  co_await ember::WaitUntil(CompletedOrOver(*this, entry, [this, play] { return plays.IsCurrent(play); }));
  // The wait also ends when this play is superseded, so only a current one may release.
  if (plays.IsCurrent(play)) ReturnToPool();
}

void AnimatedElderTreeUlt::ReturnToPool() {
  plays.Next();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
