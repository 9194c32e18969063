/*
 * Plays an enemy's animations on a skeleton and ties the callbacks to the track entry that each
 * play creates. The named plays (idle, attack, hit, death) pick a clip from the enemy's current
 * form and go through PlayAnimation to PlayOnSkeleton, which checks the clip, starts the entry and
 * lets BindCallbacks attach the handlers. SetSkin is the exception: it talks to the animation
 * state directly so that the current clip resumes where it stood.
 */
#include "battle/enemies/animation_controller_rig.h"

#include <memory>

#include "engine/anim/animation_state.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

namespace {

using ember::anim::AnimationState;
using ember::anim::TrackEntry;

// Binds the play's callbacks to its own entry: they die with it, and a replaced entry says nothing more.
void BindCallbacks(TrackEntry& entry, bool loop, EnemyAnimationController::Callback on_complete,
                   EnemyAnimationController::Callback on_start,
                   EnemyAnimationController::EventCallback on_event, const std::string& event_name) {
  const ember::Lifetime always = ember::Lifetime::Static();
  // A looping play gets neither a start nor a completion handler; its events are still delivered.
  if (!loop && on_start) {
    entry.on_start.Add(always, [on_start = std::move(on_start)](TrackEntry&) { on_start(); });
  }
  if (on_event) {
    entry.on_event.Add(always, [on_event = std::move(on_event), event_name](
                                   TrackEntry&, const ember::anim::EventData& data) {
      // An empty event_name lets all events of the clip through; otherwise the names must match
      // exactly.
      if (event_name.empty() || data.name == event_name) on_event(data.name);
    });
  }
  if (!loop && on_complete) {
    // Once: a clip that does not loop completes once, but the entry may be kept by a mix.
    auto done = std::make_shared<bool>(false);
    // The flag is shared through a pointer, so copies of this handler see the same value and the
    // handler can set it although its captures are const.
    entry.on_complete.Add(always, [on_complete = std::move(on_complete), done](TrackEntry&) {
      if (*done) return;
      *done = true;
      on_complete();
    });
  }
}

bool RigHasSkin(const ember::anim::RigData& rig, const std::string& skin) {
  for (const ember::anim::BoneData& bone : rig.bones) {
    if (bone.skin == skin) return true;
  }
  return false;
}

}  // namespace

// Null also when the skeleton exists but has no rig yet, so callers can use the result's state and
// instance after a single null test.
ember::anim::Skeleton* AnimationControllerRig::SkeletonAnimation() const {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  return skeleton && skeleton->HasRig() ? skeleton : nullptr;
}

bool AnimationControllerRig::HasAnimation(const std::string& name) const {
  ember::anim::Skeleton* skeleton = SkeletonAnimation();
  return skeleton && skeleton->State().HasClip(name);
}

float AnimationControllerRig::GetClipLength(const std::string& animName) {
  ember::anim::Skeleton* skeleton = SkeletonAnimation();
  if (!skeleton || !skeleton->HasRig()) return 0;
  const ember::anim::Clip* clip = skeleton->Instance().Clips().Find(animName);
  return clip ? clip->duration : 0;
}

void AnimationControllerRig::CancelLoop() {
  if (loopAnimCts) {
    loopAnimCts->Cancel();
    loopAnimCts.reset();
  }
}

void AnimationControllerRig::PlayAnimation(const std::string& animName, bool loop, float timeScale,
                                           int layerOrTrackIndex, Callback onComplete, Callback onStart,
                                           EventCallback onEvent, const std::string& eventName) {
  // With no skeleton set the play is dropped together with its callbacks. A skeleton that is set
  // but lacks a rig goes on as null, and PlayOnSkeleton then runs the completion at once.
  if (!skeletonAnimation) return;
  PlayOnSkeleton(SkeletonAnimation(), animName, loop, timeScale, layerOrTrackIndex, std::move(onComplete),
                 std::move(onStart), std::move(onEvent), eventName);
}

void AnimationControllerRig::PlayOnSkeleton(ember::anim::Skeleton* figure, const std::string& animName,
                                            bool loop, float timeScale, int layerOrTrackIndex,
                                            Callback onComplete, Callback onStart, EventCallback onEvent,
                                            const std::string& eventName) {
  if (!figure || !figure->HasRig() || !figure->State().HasClip(animName)) {
    if (onComplete) onComplete();
    return;
  }
  // Comes after the clip check, so asking for a missing clip leaves the running animation as it
  // is.
  CancelLoop();
  ember::anim::Skeleton& skeleton = *figure;
  // Speed belongs to the entry, set below, so one play's time scale does not carry over to the
  // next play or to other tracks.
  skeleton.State().SetTimeScale(1);
  AnimationState::EntryPtr entry = skeleton.State().SetAnimation(layerOrTrackIndex, animName, loop);
  if (!entry) return;
  entry->SetTimeScale(timeScale);
  BindCallbacks(*entry, loop, std::move(onComplete), std::move(onStart), std::move(onEvent), eventName);
}

void AnimationControllerRig::PlayAnimationAttack(const std::string& animName, float timeScale, Callback onHit,
                                                 Callback onComplete, int layerOrTrackIndex) {
  EventCallback on_event;
  // Without onHit the event callback stays empty and BindCallbacks adds no event handler.
  if (onHit) on_event = [onHit = std::move(onHit)](const std::string&) { onHit(); };
  PlayAnimation(animName, false, timeScale, layerOrTrackIndex, std::move(onComplete), {}, std::move(on_event),
                "hit");
}

// A skin counts as known when at least one bone of the rig carries its name; an unknown one
// returns false and changes nothing.
bool AnimationControllerRig::SetSkin(const std::string& skinName) {
  ember::anim::Skeleton* skeleton = SkeletonAnimation();
  if (!skeleton || !RigHasSkin(skeleton->Instance().Rig(), skinName)) return false;
  // Track 0 is read before the pose is reset, because the clip is started anew afterwards. An
  // attack at 0.4 s and speed 1.5 starts again at 0.4 s and speed 1.5, not from its beginning.
  AnimationState::EntryPtr current = skeleton->State().Current(0);
  std::string name = current ? current->Name() : std::string();
  const bool loop = current ? current->Loop() : true;
  const float scale = current ? current->TimeScale() : 1;
  const double time = current ? current->TrackTime() : 0;
  skeleton->SetSkin(skinName);
  skeleton->SetToSetupPose();
  if (!name.empty()) {
    AnimationState::EntryPtr again = skeleton->State().SetAnimation(0, name, loop);
    if (again) {
      again->SetTrackTime(time);
      again->SetTimeScale(scale);
    }
  }
  return true;
}

void AnimationControllerRig::PlayAnimIdle() {
  // Being hidden wins over being transformed, and a transformed body without "idle2" falls back to
  // "idle".
  const char* name = IsHidden() ? "skill_idle" : IsTransform() && HasAnimation("idle2") ? "idle2" : "idle";
  PlayAnimation(name, true, 1, 0);
}

void AnimationControllerRig::PlayAnimAttack(float timeScale, Callback onComplete) {
  // Same order of choice as the idle, with "attack2" as the optional clip of the transformed body.
  const char* name = IsHidden()                                 ? "skill_attack"
                     : IsTransform() && HasAnimation("attack2") ? "attack2"
                                                                : "attack";
  PlayAnimation(name, false, timeScale, 0, std::move(onComplete));
}

void AnimationControllerRig::PlayAnimTakeHit() {
  // Track 1 leaves the idle or attack on track 0 in place. The clip is optional, and a body
  // without it shows no reaction.
  if (HasAnimation("take_hit")) PlayAnimation("take_hit", false, 1, 1);
}

void AnimationControllerRig::PlayAnimDie() { PlayAnimation("die_normal", false, 1, 0); }

void AnimationControllerRig::OnDestroy() { CancelLoop(); }

void AnimationControllerRig::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&AnimationControllerRig::skeletonAnimation>("skeletonAnimation", true));
}

}  // namespace emberwall
