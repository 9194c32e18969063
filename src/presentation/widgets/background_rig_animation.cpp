/*
 * Clears the tracks and the pose on each enable, so nothing of the last showing carries over, then
 * queues the loop behind the start animation.
 */
#include "presentation/widgets/background_rig_animation.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_instance.h"

namespace emberwall {

void BackgroundRigAnimation::OnEnable() {
  ember::ui::SkeletonGraphic* rig = bgRig.Get();
  if (!rig || !rig->HasRig()) return;
  ember::anim::AnimationState& state = rig->Instance().State();
  state.ClearTracks();
  rig->Instance().SetToSetupPose();
  state.SetAnimation(0, STR_START, false);
  state.AddAnimation(0, STR_IDLE, true, 0);
}

}  // namespace emberwall
