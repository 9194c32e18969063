/*
 * Init prepares a pooled delivery and ties its clip to two callbacks: clip events go to
 * OnSkillEvent, the clip's end to ReturnToPool. Activate then plays the clip, or runs the strikes
 * itself when there is no figure. The flag and the strike count are shared by these paths, so Init
 * must come before each Activate.
 */
#include "battle/heroes/abilities/hit_event_area_delivery.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "presentation/anim/figure_binding.h"

namespace emberwall {

void HitEventAreaDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void HitEventAreaDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, StrikeKind());
  ResetOwnerDamage();
  _activated = false;
  _hitCount = 0;
  skeletonController.Init();
  ember::Ref<HitEventAreaDelivery> self(this);
  skeletonController.RegisterAnimation(
      ClipName(), {},
      [self] {
        if (self) self->ReturnToPool();
      },
      [self](const std::string& name) {
        if (self) self->OnSkillEvent(name);
      });
}

void HitEventAreaDelivery::SetDirection(bool isLeft) { GetNode().SetScale({isLeft ? -1.f : 1.f, 1.f}); }

ember::Vec2 HitEventAreaDelivery::Center() const {
  const float s = GetNode().Scale().y;
  const ember::Vec2 at = WorldPosition();
  // The scale comes from y because SetDirection makes x negative for a left-facing area. With the
  // node at y 5, a scale of 2, a height of 2 and no offset, the centre lies at 5 + (1 + 0) * 2 =
  // 7.
  return {at.x + offset.x * s, at.y + (area.y / 2 + offset.y) * s};
}

void HitEventAreaDelivery::Activate() {
  if (_activated) return;
  _activated = true;
  _hitCount = 0;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(ClipName(), false, 0, 1);
    return;
  }
  // No figure to play: every strike lands at once.
  for (int strike = 0; strike < Strikes(); ++strike) OnSkillEvent(STR_ANIM_EVENT_HIT);
  // No clip end will arrive on this path, so the delivery sends itself home.
  ReturnToPool();
}

void HitEventAreaDelivery::OnSkillEvent(const std::string& name) {
  if (name != STR_ANIM_EVENT_HIT || _hitCount >= Strikes()) return;
  // Counted before the sweep, so the first strike is number 1, and the sweep hands that same
  // number to each enemy it finds.
  const int strike = ++_hitCount;
  ForEachEnemyInRect(Center(), area, [this, strike](EnemyControllerBase& enemy) { Strike(enemy, strike); });
}

void HitEventAreaDelivery::ReturnToPool() {
  _activated = false;
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
