/*
 * Drives a skeleton icon from its start through its loop to its end. OnEnable plays the start, and
 * Disable plays the end instead of hiding at once. The end's completion callback, registered in
 * Awake, leads to OnEndComplete, which hides the icon or starts it again if the status is back.
 * The _ending flag ties these together, marking that a hide is waiting for the animation.
 */
#include "battle/enemies/status_icon_skeletons.h"

#include <optional>

#include "battle/enemies/enemy_status_applier.h"
#include "engine/anim/skeleton.h"
#include "engine/data/enum.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void AnimatedStatusIcon::Awake() {
  if (!skeletonController.skeletonAnimation)
    skeletonController.skeletonAnimation = GetNode().GetComponentInChildren<ember::anim::Skeleton>();
  // EndAnimation is virtual, so the callback is bound to the subclass's own end name; a subclass
  // that overrides Awake must still call this one.
  skeletonController.RegisterAnimation(EndAnimation(), nullptr, [this] { OnEndComplete(); }, nullptr);
}

bool AnimatedStatusIcon::Ready() {
  // The icon wakes before the figure below it: the rig is loaded here, so that the first play is heard.
  ember::anim::Skeleton* figure = skeletonController.SkeletonAnimation();
  if (figure && !figure->HasRig() && !figure->rig.empty()) figure->SetRig(figure->rig);
  skeletonController.Init();
  return skeletonController.State() != nullptr;
}

void AnimatedStatusIcon::OnEnable() {
  // Cancels a pending hide, so an end that completes late cannot hide an icon that was enabled
  // again.
  _ending = false;
  if (Ready()) PlayStart();
}

void AnimatedStatusIcon::Disable() {
  // Without an active node or a loaded figure no end could play and complete, so the icon is
  // hidden directly.
  if (!GetNode().ActiveInHierarchy() || !Ready()) return IconSkeletonController::Disable();
  _ending = true;
  skeletonController.PlayAnimation(EndAnimation(), false);
}

void AnimatedStatusIcon::OnEndComplete() {
  if (!_ending) return;
  _ending = false;
  // The icon is named after its status: a status that came back during the end keeps it.
  const EnemyStatusApplier* host = GetNode().GetComponentInParent<EnemyStatusApplier>();
  const std::optional<long long> status = ember::EnumTableOf<EEnemyStatus>().ValueOf(GetNode().Name());
  // A node name that matches no EEnemyStatus value gives no status, and the icon is then simply
  // hidden.
  if (host && status && host->HasStatusBits(static_cast<int>(*status))) return PlayStart();
  IconSkeletonController::Disable();
}

void FrozenSkeletonController::Awake() {
  AnimatedStatusIcon::Awake();
  skeletonController.RegisterAnimation(STR_ANIM_NAME_LOOP, nullptr, nullptr, nullptr);
}

void FrozenSkeletonController::PlayStart() { skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true); }

void FootLockedSkeletonController::Awake() {
  AnimatedStatusIcon::Awake();
  skeletonController.RegisterAnimation(STR_ANIM_NAME_LOOP, nullptr, nullptr, nullptr);
  // The start plays once, and its completion hands over to the loop.
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME_START, nullptr, [this] { skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true); },
      nullptr);
}

void FootLockedSkeletonController::PlayStart() {
  skeletonController.PlayAnimation(STR_ANIM_NAME_START, false);
}

}  // namespace emberwall
