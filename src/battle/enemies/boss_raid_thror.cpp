/*
 * Runs one boss with two figures and sends its clips to the right one. The shared state is
 * isPhased: OnInit clears it, ChangePhase sets it, and the animation controller reads it through
 * its owner whenever idle, move, flinch or death is requested. Nothing is cached in the
 * controller, so a phase change takes effect with the next request.
 */
#include "battle/enemies/boss_raid_thror.h"

#include "engine/anim/skeleton.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/camera/camera_shake_controller.h"

namespace emberwall {

void BossRaidThror::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&BossRaidThror::goBig>("goBig", true));
  info.fields.push_back(ember::detail::MakeField<&BossRaidThror::goSmall>("goSmall", true));
}

void BossRaidThror::OnInit(ModifyStatDataList& modifyStatDataList,
                           const EnemyBasicStatDataConfig* statDataConfig) {
  if (!SetupRaidBoss(modifyStatDataList, statDataConfig)) return;
  if (goSmall) goSmall->SetActive(false);
  // Cleared on each successful OnInit, so a boss set up again after its second phase starts on the
  // throne. PlayAnimSpawm shows goBig, which is why only the small figure is handled here.
  isPhased = false;
  PlayAnimSpawm({});
}

void BossRaidThror::PlayAnimSpawm(const std::string&) {
  if (goBig) goBig->SetActive(true);
  ember::Ref<BossRaidThror> self(this);
  PlaySpawnClip(
      STR_ANIM_NAME_SPAWN,
      [self](const std::string&) {
        // The intro test drops a "hit" that arrives once the intro is over, so a late event does
        // not shake the camera.
        if (self && self->IsSpawningIntro()) self->OnSpawnEvent();
      },
      "hit");
}

void BossRaidThror::ChangePhase() {
  isPhased = true;
  if (goSmall) goSmall->SetActive(true);
}

void BossRaidThror::OnSpawnEvent() {
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
}

// ---- Figures

void ThrorAnimationController::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ThrorAnimationController::skeletonAnimationSmall>(
      "skeletonAnimationSmall", true));
}

ember::anim::Skeleton* ThrorAnimationController::SkeletonAnimationSmall() const {
  ember::anim::Skeleton* skeleton = skeletonAnimationSmall.Get();
  // A skeleton without a rig counts as missing, so callers have only null to test for.
  return skeleton && skeleton->HasRig() ? skeleton : nullptr;
}

bool ThrorAnimationController::Phased() const {
  // The cast gives null for a missing owner or one of another class; both count as not phased, and
  // the clips stay on the inherited skeleton.
  const auto* thror = dynamic_cast<const BossRaidThror*>(owner);
  return thror && thror->IsPhased();
}

void ThrorAnimationController::PlayAnimationSmall(const std::string& animName, bool loop, float timeScale,
                                                  int layerOrTrackIndex, Callback onComplete,
                                                  Callback onStart, EventCallback onEvent,
                                                  const std::string& eventName) {
  // With no small skeleton set, the callbacks are dropped too: onComplete does not run, so no step
  // may depend on it alone.
  if (!skeletonAnimationSmall) return;
  PlayOnSkeleton(SkeletonAnimationSmall(), animName, loop, timeScale, layerOrTrackIndex,
                 std::move(onComplete), std::move(onStart), std::move(onEvent), eventName);
}

void ThrorAnimationController::PlayAnimIdle() {
  if (Phased()) return PlayAnimationSmall("idle", true, 1, 0);
  AnimationControllerRig::PlayAnimIdle();
}

void ThrorAnimationController::PlayAnimMove() {
  if (Phased()) return PlayAnimationSmall("move", true, 1, 0);
  AnimationControllerRig::PlayAnimMove();
}

void ThrorAnimationController::PlayAnimTakeHit() {
  if (!Phased()) return AnimationControllerRig::PlayAnimTakeHit();
  ember::anim::Skeleton* small = SkeletonAnimationSmall();
  // The flinch goes on track 1 while idle and move use track 0, so it does not take their place. A
  // figure without the clip skips it.
  if (small && small->State().HasClip("take_hit")) PlayAnimationSmall("take_hit", false, 1, 1);
}

void ThrorAnimationController::PlayAnimDie() {
  // Killed on his throne, the throne breaks too, or it would stand on over the fallen king.
  if (!Phased()) AnimationControllerRig::PlayAnimDie();
  PlayAnimationSmall("die_normal", false, 1, 0);
}

}  // namespace emberwall
