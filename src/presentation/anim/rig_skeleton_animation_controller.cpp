/*
 * Plays clips on track 0 of a world skeleton and passes the state's completions and events to the
 * base class's handlers. SetAnimation checks the rig and the clip, lets BeginPlay decide and store
 * the callback, then starts the track. Listening lasts from OnEnable to OnDisable.
 */
#include "presentation/anim/rig_skeleton_animation_controller.h"

#include "engine/core/error.h"

namespace emberwall {

void RigSkeletonAnimationController::SetAnimation(const std::string& animationRef, bool loop, bool forcePlay,
                                                  float timeScale, std::function<void()> onAnimComplete) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton || !skeleton->HasRig()) return;
  // Checked before BeginPlay, so a refused clip replaces neither the stored callback nor
  // CurrentAnimName.
  if (!skeleton->State().HasClip(animationRef)) {
    if (!animationRef.empty())
      ember::LogWarning("RigSkeletonAnimationController: " + GetNode().Path() + " has no animation '" +
                        animationRef + "'");
    return;
  }
  // When the same clip is asked for again unforced, this returns and the new onAnimComplete is
  // dropped; the earlier callback stays.
  if (!BeginPlay(animationRef, forcePlay, std::move(onAnimComplete))) return;
  if (auto entry = skeleton->State().SetAnimation(0, animationRef, loop)) entry->SetTimeScale(timeScale);
  // The name stays after the clip ends, so replaying a finished one needs forcePlay.
  CurrentAnimName = animationRef;
}

void RigSkeletonAnimationController::EnableAnimation(bool enable) {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->SetEnabled(enable);
}

void RigSkeletonAnimationController::OnEnable() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton || !skeleton->HasRig()) return;
  // Off screen a figure keeps animating; our skeletons build their quads only when drawn.
  listened_ = skeleton;
  ember::anim::AnimationState& state = skeleton->State();
  complete_listener_ = state.on_complete.Add(ember::Lifetime(*this),
                                             [this](ember::anim::TrackEntry& entry) { OnEndAnim(entry); });
  event_listener_ = state.on_event.Add(
      ember::Lifetime(*this),
      [this](ember::anim::TrackEntry& entry, const ember::anim::EventData& event) { OnEvent(entry, event); });
}

void RigSkeletonAnimationController::OnDisable() {
  // Uses the skeleton remembered at OnEnable, since skeletonAnimation may name another by now and
  // the listener ids belong to the first.
  ember::anim::Skeleton* skeleton = listened_.Get();
  listened_ = nullptr;
  if (!skeleton || !skeleton->HasRig()) return;
  skeleton->State().on_complete.Remove(complete_listener_);
  skeleton->State().on_event.Remove(event_listener_);
}

}  // namespace emberwall
