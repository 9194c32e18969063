// Spark Keeper, the Rare thunder sage: its lantern throws sparks at the nearest enemy, and its thunderbolt
// strikes an oval of the field around its target, stunning what it catches.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class SparkKeeper : public HeroRangeBase {
  DESCRIBE(SparkKeeper, HeroRangeBase)
};

// The lantern's spark: the plain normal attack under its own name.
class HeroAbilityLightingChain : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityLightingChain, HeroNormalAttackAbility)
};

// The bare thunderbolt ability: always ready and does nothing, so no hero lists it. The bolt itself is
// dropped by an area-strike skill.
class HeroAbilityThunderbolt : public HeroActiveAbilityBase {
  DESCRIBE(HeroAbilityThunderbolt, HeroActiveAbilityBase)
};

// An empty marker the thunder heroes' templates may carry.
class HeroAbilityThunderdome : public ember::Component {
  DESCRIBE(HeroAbilityThunderdome, ember::Component)
};

// A lightning strike: on its "skill" clip's "hit" event it strikes every live enemy whose centre lies in the
// ellipse of full axes `area` around it (the enemy's size does not count); the clip's end gives it back to
// its pool. Its hits count as a skill's.
class ThunderboltDelivery : public HeroAbilityDeliveryAnimated {
 public:
  ember::Vec2 area{3.1f, 1.4f};  // full axes, world units

  using HeroAbilityDeliveryAnimated::Init;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void Activate() override;
  void OnAnimationEvent(const std::string& name) override;
  void CheckHit();
  void ImpactWithEnemy(EnemyControllerBase* enemy) { StrikeInArea(enemy); }
  void SetSize(ember::Vec2) {}

  DESCRIBE(ThunderboltDelivery, HeroAbilityDeliveryAnimated, area)
};

}  // namespace emberwall
