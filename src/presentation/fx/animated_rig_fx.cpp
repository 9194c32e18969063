/*
 * Shows the rig variant of a requested type and takes it through its animations in a coroutine
 * before releasing the effect. Awake turns the paths into skeleton references, Play picks the
 * index and starts Run, and ReturnToPool resets the rigs. The play number ties these together: Run
 * gives up after a wait if the number has moved on.
 */
#include "presentation/fx/animated_rig_fx.h"

#include "engine/anim/animation_state.h"
#include "engine/async/waits.h"
#include "presentation/fx/fx_variants.h"
#include "presentation/fx/fx_waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedRigFx::Awake() {
  for (std::size_t i = 0; i < rigFxDatas.size(); ++i) {
    RigFxData& data = rigFxDatas[i];
    data.skeleton = VariantBelow<ember::anim::Skeleton>(GetNode(), data.skeletonAnimation, "rigFxDatas", i,
                                                        "skeletonAnimation");
  }
  for (RigFxData& data : rigFxDatas) {
    if (ember::anim::Skeleton* skeleton = data.skeleton.Get()) skeleton->GetNode().SetActive(false);
  }
}

const RigFxData* AnimatedRigFx::Current() const {
  return current_fx_ < 0 ? nullptr : &rigFxDatas[static_cast<std::size_t>(current_fx_)];
}

void AnimatedRigFx::Play(ember::Vec2 position, ERigFxType type, float lifeTime) {
  SetWorldPosition(position);
  std::uint64_t play = plays.Next();
  current_fx_ = -1;
  for (std::size_t i = 0; i < rigFxDatas.size(); ++i) {
    ember::anim::Skeleton* skeleton = rigFxDatas[i].skeleton.Get();
    if (!skeleton) continue;
    bool match = rigFxDatas[i].type == type;
    skeleton->GetNode().SetActive(match);
    if (match) current_fx_ = static_cast<int>(i);
  }
  if (current_fx_ < 0) {
    ReturnToPool();
    return;
  }
  // A life time of 2.5 is kept, while 0 or -1 becomes 1 second.
  Run(static_cast<std::size_t>(current_fx_), lifeTime > 0 ? lifeTime : 1.0, play);
}

ember::Task<void> AnimatedRigFx::Run(std::size_t variant, double duration, std::uint64_t play) {
  // The coroutine keeps its own copy of the record, so the names it reads after the waits do not
  // depend on the list.
  RigFxData data = rigFxDatas[variant];
  ember::Ref<ember::anim::Skeleton> skeleton = data.skeleton;
  if (!skeleton) co_return;
  // Clears what an earlier play left on the tracks, such as a loop still running when the effect
  // is restarted.
  skeleton->State().ClearTracks();
  skeleton->Play(data.animStart, false);
  if (data.hasLoop) skeleton->Queue(data.animLoop, true);
  co_await ember::Delay(duration);
  if (!plays.IsCurrent(play)) co_return;
  // The duration counts from the start animation, so the end animation's length comes on top of
  // it. Without an end, the release follows at once.
  if (data.hasEnd && skeleton) {
    auto entry = skeleton->Play(data.animEnd, false);
    co_await ember::WaitUntil(CompletedOrOver(*this, entry, [this, play] { return plays.IsCurrent(play); }));
    if (!plays.IsCurrent(play)) co_return;
  }
  ReturnToPool();
}

void AnimatedRigFx::ReturnToPool() {
  plays.Next();
  for (RigFxData& data : rigFxDatas) {
    ember::anim::Skeleton* skeleton = data.skeleton.Get();
    if (!skeleton) continue;
    // The animation state and the pose are touched only when a rig is loaded; the node is hidden
    // in both cases.
    if (skeleton->HasRig()) {
      skeleton->State().ClearTracks();
      skeleton->SetToSetupPose();
    }
    skeleton->GetNode().SetActive(false);
  }
  current_fx_ = -1;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
