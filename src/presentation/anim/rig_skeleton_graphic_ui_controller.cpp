/*
 * Plays clips on track 0 of a screen skeleton graphic, reaching the animation state through the
 * graphic's instance. While enabled it listens to that state and hands completions to OnEndAnim,
 * which looks up the callback BeginPlay stored under the clip's name.
 */
#include "presentation/anim/rig_skeleton_graphic_ui_controller.h"

#include "engine/anim/skeleton_instance.h"
#include "engine/core/error.h"

namespace emberwall {

void RigSkeletonGraphicUIController::SetAnimation(const std::string& animationRef, bool loop, bool forcePlay,
                                                  float timeScale, std::function<void()> onAnimComplete) {
  ember::ui::SkeletonGraphic* graphic = skeletonGraphic.Get();
  if (!graphic || !graphic->HasRig()) return;
  ember::anim::AnimationState& state = graphic->Instance().State();
  if (!state.HasClip(animationRef)) {
    // An empty name is ignored silently; only a named clip that is absent gets a warning.
    if (!animationRef.empty())
      ember::LogWarning("RigSkeletonGraphicUIController: " + GetNode().Path() + " has no animation '" +
                        animationRef + "'");
    return;
  }
  // Stores the callback before the track starts, so it is in place for the first completion.
  if (!BeginPlay(animationRef, forcePlay, std::move(onAnimComplete))) return;
  if (auto entry = state.SetAnimation(0, animationRef, loop)) entry->SetTimeScale(timeScale);
  CurrentAnimName = animationRef;
}

void RigSkeletonGraphicUIController::OnEnable() {
  ember::ui::SkeletonGraphic* graphic = skeletonGraphic.Get();
  if (!graphic || !graphic->HasRig()) return;
  // Remembered so that OnDisable removes the listeners from this graphic even if skeletonGraphic
  // is changed meanwhile.
  listened_ = graphic;
  ember::anim::AnimationState& state = graphic->Instance().State();
  complete_listener_ = state.on_complete.Add(ember::Lifetime(*this),
                                             [this](ember::anim::TrackEntry& entry) { OnEndAnim(entry); });
  event_listener_ = state.on_event.Add(
      ember::Lifetime(*this),
      [this](ember::anim::TrackEntry& entry, const ember::anim::EventData& event) { OnEvent(entry, event); });
}

void RigSkeletonGraphicUIController::OnDisable() {
  ember::ui::SkeletonGraphic* graphic = listened_.Get();
  listened_ = nullptr;
  // A graphic that is gone or has lost its rig has no state to remove from, so the ids are simply
  // left.
  if (!graphic || !graphic->HasRig()) return;
  graphic->Instance().State().on_complete.Remove(complete_listener_);
  graphic->Instance().State().on_event.Remove(event_listener_);
}

}  // namespace emberwall
