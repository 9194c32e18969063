/*
 * Drops a rain of arrows that deals its damage once, at the moment of activation, and then stays
 * only to play its clip. Init prepares damage, effects and animation callbacks, and Activate
 * relies on them.
 */
#include "battle/heroes/cast/skeleton_archer.h"

#include <cmath>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "engine/anim/skeleton.h"

namespace emberwall {

void RainArrowDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&RainArrowDelivery::tfAnim>("tfAnim", true));
}

void RainArrowDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  SetupEffectApplier(effectDataList);
  AssignAnimationsOnce();
}

void RainArrowDelivery::AssignAnimation() {
  ember::Ref<RainArrowDelivery> self(this);
  // The volley's end: back to the pool, so the next cast finds it there.
  RegisterAnimation("skill", nullptr, [self] {
    // The reference is checked when the clip ends, so a delivery that is gone by then is left
    // alone.
    if (RainArrowDelivery* rain = self.Get()) rain->ReturnToPool();
  });
}

void RainArrowDelivery::Activate() {
  GetNode().SetActive(true);
  SetWorldPosition(targetPosition + offset);
  PlayAnimation("skill", false, 1);
  CheckHit();
  // Without a skeleton no clip end would ever arrive, so the delivery goes back at once.
  if (!skeletonAnimation) ReturnToPool();
}

void RainArrowDelivery::CheckHit() {
  const ember::Vec2 centre = WorldPosition();
  // An area of 5 by 1.9 reaches 2.5 sideways and 0.95 up and down from the centre.
  const ember::Vec2 half = area * 0.5f;
  ForEachEnemyInBox(centre, area, [&](EnemyControllerBase& enemy) {
    const ember::Vec2 at = enemy.CenterPosition();
    if (!enemy.IsDead() && std::abs(at.x - centre.x) <= half.x && std::abs(at.y - centre.y) <= half.y)
      ImpactWithEnemy(&enemy);
    return true;
  });
}

void RainArrowDelivery::SetArea(ember::Vec2 value) {
  area = value;
  if (ember::Node* anim = tfAnim.Get())
    anim->SetScale({value.x * _originalScale.x, value.y * _originalScale.y});
}

}  // namespace emberwall
