/*
 * Handles clip events for the enemy in `owner`, which Awake looks up among the parents when the
 * template leaves it unset. OnStartComplete starts the looping skill clip and a timer,
 * EndSkillAfter, that plays the closing clip; the other two handlers act at once.
 */
#include "battle/enemies/event_animator.h"

#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void EventAnimator::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&EventAnimator::owner>("owner", true));
  // Clip events find their method by the name registered here.
  info.methods.push_back(EMBER_METHOD(EventAnimator, OnStartComplete));
  info.methods.push_back(EMBER_METHOD(EventAnimator, OnStartCompleteW16));
  info.methods.push_back(EMBER_METHOD(EventAnimator, OnEndCompleteW12));
}

void EventAnimator::Awake() {
  if (!owner) {
    if (EnemyControllerBase* enemy = GetNode().GetComponentInParent<EnemyControllerBase>()) owner = *enemy;
  }
}

void EventAnimator::OnStartComplete() {
  EnemyControllerBase* enemy = owner.Get();
  if (!enemy) return;
  if (EnemyAnimationController* anim = enemy->AnimationController())
    anim->PlayAnimation(STR_ANIM_SKILL_LOOP, true, 1, 0);
  EndSkillAfter(_skillDuration, enemy->LifeCount());
}

ember::Task<void> EventAnimator::EndSkillAfter(float seconds, std::uint32_t life) {
  co_await ember::Delay(seconds);
  EnemyControllerBase* enemy = owner.Get();
  // During the wait the enemy may vanish or start a new life: a timer begun in life 4 that wakes
  // in life 5 stops here, leaving the new life's animation alone.
  if (!enemy || enemy->LifeCount() != life) co_return;
  if (EnemyAnimationController* anim = enemy->AnimationController())
    anim->PlayAnimation(STR_ANIM_SKILL_END, false, 1, 0);
}

void EventAnimator::OnStartCompleteW16() {
  EnemyControllerBase* enemy = owner.Get();
  EnemyAnimationController* anim = enemy ? enemy->AnimationController() : nullptr;
  if (anim) anim->PlayAnimation(STR_ANIM_SKILL_LOOP, true, 1, 0);
}

void EventAnimator::OnEndCompleteW12() {
  if (EnemyControllerBase* enemy = owner.Get()) enemy->SetTargetable(true);
}

}  // namespace emberwall
