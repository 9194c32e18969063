/*
 * Drives an enemy's body through a clip animator. A play is checked by CanPlay and HasClip,
 * started with a short blend, and its completion handed to CompleteAfter, a coroutine that waits
 * out the clip. GetClipLength feeds both the blend and the wait, so a state's stored duration
 * decides when an ability continues. The owner's life count, taken when the play starts, ties the
 * delayed completion to that life.
 */
#include "battle/enemies/animation_controller_animator.h"

#include <algorithm>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/event_animator.h"
#include "engine/anim/animator.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void AnimationControllerAnimator::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&AnimationControllerAnimator::animator>("animator", true));
  info.fields.push_back(
      ember::detail::MakeField<&AnimationControllerAnimator::spriteRenderer>("spriteRenderer", true));
  info.fields.push_back(
      ember::detail::MakeField<&AnimationControllerAnimator::eventAnimator>("eventAnimator", true));
}

void AnimationControllerAnimator::Awake() {
  if (!animator) animator = GetNode().GetComponentInChildren<ember::anim::Animator>();
}

bool AnimationControllerAnimator::HasClip(const std::string& name) const {
  const ember::anim::Animator* body = animator.Get();
  return body && body->HasState(name);
}

float AnimationControllerAnimator::GetClipLength(const std::string& animName) {
  const ember::anim::Animator* body = animator.Get();
  if (!body) return 0;
  for (const ember::anim::AnimatorState& state : body->states) {
    if (state.name == animName) return state.duration;
  }
  return 0;
}

bool AnimationControllerAnimator::CanPlay() const {
  const ember::anim::Animator* body = animator.Get();
  return body && !body->states.empty() && body->IsActiveAndEnabled();
}

void AnimationControllerAnimator::PlayAnimation(const std::string& animName, bool loop, float timeScale,
                                                int layerOrTrackIndex, Callback onComplete, Callback onStart,
                                                EventCallback onEvent, const std::string& eventName) {
  if (!CanPlay() || !HasClip(animName)) {
    if (onComplete) onComplete();
    return;
  }
  ember::anim::Animator& body = *animator;
  // The floor keeps the speed above zero, since the wait below divides by it: a 1.2 s clip at
  // speed 2 completes after 0.6 s.
  body.speed = std::max(timeScale, kMinSpeed);
  const float length = GetClipLength(animName);
  // The blend grows with the clip: 0.2 s for a 2 s state.
  body.Play(animName, kCrossFade * length);
  if (!onComplete) return;
  if (loop || length <= 0) {
    onComplete();
    return;
  }
  // Without an owner the life is passed as 0 and CompleteAfter skips the comparison.
  CompleteAfter(length / body.speed, std::move(onComplete), owner ? owner->LifeCount() : 0);
}

ember::Task<void> AnimationControllerAnimator::CompleteAfter(float seconds, Callback onComplete,
                                                             std::uint32_t life) {
  co_await ember::Delay(seconds);
  // A pooled enemy that died and came back meanwhile is another enemy: its abilities did not ask.
  if (owner && owner->LifeCount() != life) co_return;
  onComplete();
}

bool AnimationControllerAnimator::TryPlayAnimSpawn(float timeScale, Callback onComplete) {
  const ember::anim::Animator* body = animator.Get();
  // False means nothing was played and onComplete was not run. A switched-off body that has the
  // state still returns true, and PlayAnimation then completes it at once.
  if (!body || body->states.empty() || !HasClip("spawn")) return false;
  PlayAnimation("spawn", false, timeScale, 0, std::move(onComplete));
  return true;
}

}  // namespace emberwall
