#include "presentation/fx/animated_fbf_enemy_dead_fx.h"

#include <algorithm>

#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedFbfEnemyDeadFx::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&AnimatedFbfEnemyDeadFx::animator>("animator", /*optional=*/true));
  info.methods.push_back(EMBER_METHOD(AnimatedFbfEnemyDeadFx, OnAnimationComplete));
}

void AnimatedFbfEnemyDeadFx::Awake() {
  if (!animator) animator = GetNode().GetComponentInChildren<ember::anim::Animator>();
  if (ember::anim::Animator* found = animator.Get()) {
    // The clip's end is the effect's end: a pass of the death state that ran out calls it once.
    found->on_state_end.Add(ember::Lifetime(*this), [this](const std::string& state) {
      if (!anim_name_.empty() && state == anim_name_) OnAnimationComplete();
    });
  }
}

void AnimatedFbfEnemyDeadFx::PlayAnimationDead(const std::string& id,
                                               std::function<void()> onAnimationFinishedCallback) {
  bool avian = std::find(avianEnemyIds.begin(), avianEnemyIds.end(), id) != avianEnemyIds.end();
  anim_name_ = avian ? STR_DIE_FEATHER : STR_DIE_BONE;
  on_animation_finished_ = std::move(onAnimationFinishedCallback);
  if (ember::anim::Animator* found = animator.Get()) found->Play(anim_name_, 0);
}

void AnimatedFbfEnemyDeadFx::OnAnimationComplete() {
  // Stays stored until the next play replaces it; a copy, since the callback may play this effect again.
  if (std::function<void()> callback = on_animation_finished_) callback();
  ReturnToPool();
}

void AnimatedFbfEnemyDeadFx::ReturnToPool() {
  anim_name_.clear();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
