/*
 * Drives a figure through appear, loop and disappear by the names of the clips that complete.
 * Start attaches one completion listener, which moves from the appear clip to the loop and
 * switches the object off after the disappear clip.
 */
#include "presentation/anim/ui_rig_controller.h"

#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"

namespace emberwall {

void UIRigController::Start() {
  ember::ui::SkeletonGraphic* graphic = skeletonAnimation.Get();
  if (listening_ || !graphic || !graphic->HasRig()) return;
  // Set once a rig is found, so an early return leaves a later call free to subscribe.
  listening_ = true;
  graphic->Instance().State().on_complete.Add(ember::Lifetime(*this), [this](ember::anim::TrackEntry& entry) {
    ember::ui::SkeletonGraphic* figure = skeletonAnimation.Get();
    if (!figure) return;
    if (entry.Name() == appearAnim) {
      figure->Play(loopAnim, true);
    } else if (entry.Name() == disappearAnim) {
      GetNode().SetActive(false);
    }
  });
}

void UIRigController::PlayAppearAnim() {
  if (ember::ui::SkeletonGraphic* graphic = skeletonAnimation.Get(); graphic && graphic->HasRig())
    graphic->Play(appearAnim, false);
}

ember::Task<void> UIRigController::PlayDisappearAnimCoroutine() {
  ember::ui::SkeletonGraphic* graphic = skeletonAnimation.Get();
  if (!graphic || !graphic->HasRig()) co_return;
  auto entry = graphic->Play(disappearAnim, false);
  // With no entry the wait is zero seconds and the object is still switched off.
  double seconds = entry ? entry->Duration() : 0;
  co_await ember::Delay(seconds);
  GetNode().SetActive(false);
}

}  // namespace emberwall
