// Skeleton Archer, the Common poison archer: a hero of the ranged kind that looses arrows at the nearest
// enemy and, now and then, a rain of arrows on the crowd around it.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class EnemyControllerBase;

class SkeletonArcher : public HeroRangeBase {
  DESCRIBE(SkeletonArcher, HeroRangeBase)
};

// The bare rain-of-arrows ability: always ready and does nothing, so no hero lists it (it would starve
// every ability behind it). The rain itself is dropped by an area-strike skill.
class HeroAbilityRainArrow : public HeroActiveAbilityBase {
  DESCRIBE(HeroAbilityRainArrow, HeroActiveAbilityBase)
};

// A rain of arrows: it lands on its target position plus `offset` and strikes, once, every live enemy whose
// centre lies in the rectangle of full size `area` around it; the volley that follows is only shown, and its
// end gives the delivery back to its pool. Its hits count as a skill's.
class RainArrowDelivery : public HeroAbilityDeliveryAnimated {
 public:
  ember::Ref<ember::Node> tfAnim;  // optional: the animated child that SetArea scales
  ember::Vec2 offset{0, 0};
  ember::Vec2 area{5, 1.9f};  // full size, world units

  using HeroAbilityDeliveryAnimated::Init;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void Activate() override;
  void CheckHit();
  void ImpactWithEnemy(EnemyControllerBase* enemy) { StrikeInArea(enemy); }
  // area = value, and the animated child scaled to match.
  void SetArea(ember::Vec2 value);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  ember::Vec2 _originalScale{0.1f, 0.3f};

  DESCRIBE(RainArrowDelivery, HeroAbilityDeliveryAnimated, offset, area)
};

}  // namespace emberwall
