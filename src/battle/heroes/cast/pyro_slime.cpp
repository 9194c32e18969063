/*
 * Exposes the blast ability's delivery reference to the type description, and runs the blast
 * itself: placed at its target position, it plays its clip once and goes back to its pool when
 * that completes.
 */
#include "battle/heroes/cast/pyro_slime.h"

#include "engine/anim/skeleton.h"

namespace emberwall {

void HeroAbilityBlazingBlast::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityBlazingBlast::_blazingBlastDelivery>(
      "_blazingBlastDelivery", true));
}

void BlazingBlastDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupDamageDealer(damagePercent, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  SetupEffectApplier(effectDataList);
  AssignAnimationsOnce();
}

void BlazingBlastDelivery::AssignAnimation() {
  ember::Ref<BlazingBlastDelivery> self(this);
  RegisterAnimation("skill", nullptr, [self] {
    if (BlazingBlastDelivery* blast = self.Get()) blast->ReturnToPool();
  });
}

void BlazingBlastDelivery::Activate() {
  GetNode().SetActive(true);
  SetWorldPosition(targetPosition);
  PlayAnimation("skill", false, 1);
  // With no figure there is no clip whose end could return it, so it leaves at once.
  if (!skeletonAnimation) ReturnToPool();
}

}  // namespace emberwall
