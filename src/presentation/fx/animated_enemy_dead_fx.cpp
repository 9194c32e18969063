/*
 * Chooses a death animation by looking for the enemy's id in a list, and lets the rig's completion
 * event end the effect. The single handler added in Start reads the stored callback when it fires,
 * so it serves whichever play came last.
 */
#include "presentation/fx/animated_enemy_dead_fx.h"

#include <algorithm>

#include "engine/anim/animation_state.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedEnemyDeadFx::Start() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (subscribed_ || !skeleton || !skeleton->HasRig()) return;
  subscribed_ = true;  // for good: the subscription outlives every reuse
  skeleton->State().on_complete.Add(ember::Lifetime(*this), [this](ember::anim::TrackEntry&) {
    // Called through a copy, as the callback may start another play and replace the member. It
    // runs before the release.
    if (std::function<void()> callback = on_animation_finished_) callback();
    ReturnToPool();
  });
}

void AnimatedEnemyDeadFx::PlayAnimationDead(const std::string& id,
                                            std::function<void()> onAnimationFinishedCallback) {
  bool avian = std::find(avianEnemyIds.begin(), avianEnemyIds.end(), id) != avianEnemyIds.end();
  anim_name_ = avian ? STR_DIE_FEATHER : STR_DIE_BONE;
  on_animation_finished_ = std::move(onAnimationFinishedCallback);
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->Play(anim_name_, false);
}

void AnimatedEnemyDeadFx::ReturnToPool() { PoolManager::Ins().Release(this); }

}  // namespace emberwall
