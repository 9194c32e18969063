/*
 * Plays a figure's named clips and chooses how it dies. Requests for the body go through
 * SetAnimation, which can refuse them while a death plays; attack starts, hits and ends go out
 * through the three onX callbacks. A death runs either on the body or on the die animator's
 * skeleton, and in the second case the body is hidden first.
 */
#include "battle/enemies/character_animator.h"

#include <algorithm>

#include "engine/anim/clip_data.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "foundation/game_enums.h"
#include "presentation/anim/rig_animator_event_invoker.h"

namespace emberwall {

namespace {

float LengthOf(ember::anim::Skeleton* skeleton, const std::string& animation) {
  // A missing skeleton, rig, name or clip gives length 0, so a caller that waits by the answer
  // does not wait at all.
  if (!skeleton || !skeleton->HasRig() || animation.empty()) return 0;
  const ember::anim::Clip* clip = skeleton->Instance().Clips().Find(animation);
  return clip ? clip->duration : 0;
}

}  // namespace

float CharacterDieAnimator::PlayDeath(const std::string& animation, std::function<void()> onEnd) {
  EnableAnim(true);
  SetAnimation(animation, false, true, 1, std::move(onEnd));
  return LengthOf(skeletonAnimation.Get(), animation);
}

float CharacterDieAnimator::PlayDefaultDieAnimation(std::function<void()> onEnd) {
  return PlayDeath(normalDeathAnim, std::move(onEnd));
}

float CharacterDieAnimator::PlayAnimDieByElement(ElementType element, std::function<void()> onEnd) {
  switch (element) {
    case ElementType::Fire: return PlayDeath(dieByFireAnim, std::move(onEnd));
    case ElementType::Poison: return PlayDeath(dieByPoisonAnim, std::move(onEnd));
    case ElementType::Wind:
    case ElementType::Water:
    case ElementType::Lightning:
    case ElementType::Earth: EnableAnim(true); return 1;
    default: return PlayDeath(normalDeathAnim, std::move(onEnd));
  }
}

void CharacterAnimator::Awake() {
  RigSkeletonAnimationController::Awake();
  if (RigAnimatorEventInvoker* relay = animatorEvent.Get()) relay->OnEvent = [this] { OnAttackHitEvent(); };
}

bool CharacterAnimator::IsDying() const {
  // Only names listed in dieAnims count, so defaultDieAnim needs to be in that list to be
  // protected. An empty current name is never a death, which lets ResetCurrentAnimName free a
  // figure for new clips.
  return !CurrentAnimName.empty() &&
         std::find(dieAnims.begin(), dieAnims.end(), CurrentAnimName) != dieAnims.end();
}

float CharacterAnimator::ClipLength(const std::string& animation) const {
  return LengthOf(skeletonAnimation.Get(), animation);
}

void CharacterAnimator::SetAnimation(const std::string& animationRef, bool loop, bool forcePlay,
                                     float timeScale, std::function<void()> onAnimComplete) {
  // This refuses even a forced request, a second death included, and the refused request's
  // onAnimComplete does not run.
  if (notPlayAnimIfDying && IsDying()) return;
  RigSkeletonAnimationController::SetAnimation(animationRef, loop, forcePlay, timeScale,
                                               std::move(onAnimComplete));
}

void CharacterAnimator::OnEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& event) {
  RigSkeletonAnimationController::OnEvent(entry, event);
  if (event.name == STR_ANIM_HIT) OnAttackHitEvent();
}

void CharacterAnimator::OnAttackHitEvent() {
  // The handler is copied before the call, so it may replace or clear onAttackHitEventAction while
  // it runs without destroying itself.
  if (std::function<void()> hit = onAttackHitEventAction) hit();
}

void CharacterAnimator::PlayAnimAttack() {
  if (std::function<void()> started = onStartAnimAttack) started();
  SetAnimation(atkAnim, false, false, 1, [this] {
    // Idle is requested before the end is announced, so a handler that starts another clip has the
    // last word. The other way round, idle would be requested over it.
    SetMoving(false);
    if (std::function<void()> ended = onEndAnimAttack) ended();
  });
}

void CharacterAnimator::SetMoving(bool move) {
  SetAnimation(move ? walkAnim : idleAnim, true, false, 1, nullptr);
}

void CharacterAnimator::PlayAnimTakeHit() {
  SetAnimation(takeHitAnim, false, false, 1, [this] { SetMoving(true); });
}

float CharacterAnimator::PlayDefaultDieAnimation(std::function<void()> onEnd) {
  _randomDieAnim = ember::Engine::Current().Rng().Range(0, 1);
  // The draw is 0 or 1. A 1 without a die animator falls through to the body's own death, so the
  // figure still dies visibly.
  if (_randomDieAnim == 1 && dieAnimator) {
    EnableAnimation(false);
    return dieAnimator->PlayDefaultDieAnimation(std::move(onEnd));
  }
  SetAnimation(defaultDieAnim, false, true, 1, std::move(onEnd));
  return ClipLength(defaultDieAnim);
}

float CharacterAnimator::PlayAnimationDieByElement(ElementType element, std::function<void()> onEnd) {
  // Without a die animator the element makes no difference: the default death then plays on the
  // body whatever it draws.
  if (!dieAnimator) return PlayDefaultDieAnimation(std::move(onEnd));
  EnableAnimation(false);
  return dieAnimator->PlayAnimDieByElement(element, std::move(onEnd));
}

float CharacterAnimator::PlayAnimationDie(ElementType element, std::function<void()> onEnd) {
  if (element == ElementType::None) return PlayDefaultDieAnimation(std::move(onEnd));
  return PlayAnimationDieByElement(element, std::move(onEnd));
}

float CharacterAnimator::PlayAnimDie(ElementType element, std::function<void()> onEnd) {
  PlayAnimationDie(element, std::move(onEnd));
  // The length from PlayAnimationDie is dropped on purpose of the contract: if the burnt death
  // lasts 2 seconds and defaultDieAnim 1.5, the answer is 1.5.
  return ClipLength(defaultDieAnim);
}

void CharacterAnimator::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CharacterAnimator::animatorEvent>("animatorEvent", true));
  info.fields.push_back(ember::detail::MakeField<&CharacterAnimator::dieAnimator>("dieAnimator", true));
}

}  // namespace emberwall
