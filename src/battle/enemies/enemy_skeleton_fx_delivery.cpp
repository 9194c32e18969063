/*
 * Plays one clip on a pooled effect and gives the effect back once. Activate tries Play, which
 * leaves the return to the clip's completion listener; when Play answers false, ReturnAfter does
 * it on a timer. Both paths compare _playVersion, which Activate and ReturnToPool raise, so only
 * the current play can trigger the return.
 */
#include "battle/enemies/enemy_skeleton_fx_delivery.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void EnemySkeletonFxDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemySkeletonFxDelivery::skeletonAnimation>("skeletonAnimation", true));
}

void EnemySkeletonFxDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  if (!skeletonAnimation) skeletonAnimation = GetNode().GetComponentInChildren<ember::anim::Skeleton>();
}

void EnemySkeletonFxDelivery::Activate() {
  const std::uint32_t version = ++_playVersion;
  EnableCollider(false);
  if (Play(version)) return;
  // A negative delay counts as 0, which makes ReturnAfter skip its wait.
  ReturnAfter(std::max(fallbackReturnDelay, 0.0f), version);
}

bool EnemySkeletonFxDelivery::Play(std::uint32_t version) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton || animationName.empty()) return false;
  // ReturnToPool switched this node off, so each play must switch it on again.
  skeleton->GetNode().SetActive(true);
  if (!skeleton->HasRig()) return false;
  skeleton->State().ClearTracks();
  _trackEntry = skeleton->State().SetAnimation(0, animationName, loop);
  // A looping clip has been started by now and keeps playing; false only leaves its return to the
  // timer.
  if (!_trackEntry || loop) return false;
  complete_listener_ = _trackEntry->on_complete.Add(
      ember::Lifetime(*this), [this, version, entry = _trackEntry.get()](ember::anim::TrackEntry& done) {
        if (&done == entry && _trackEntry.get() == entry && _playVersion == version) ReturnToPool();
      });
  return true;
}

ember::Task<void> EnemySkeletonFxDelivery::ReturnAfter(float seconds, std::uint32_t version) {
  if (seconds > 0) co_await ember::Delay(seconds);
  if (_playVersion == version) ReturnToPool();
}

void EnemySkeletonFxDelivery::ReturnToPool() {
  ++_playVersion;
  if (_trackEntry) {
    // The listener goes while the entry is still held; after the reset there would be nothing to
    // remove it from.
    _trackEntry->on_complete.Remove(complete_listener_);
    _trackEntry.reset();
  }
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) {
    if (skeleton->HasRig()) skeleton->State().ClearTracks();
    skeleton->GetNode().SetActive(false);
  }
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
