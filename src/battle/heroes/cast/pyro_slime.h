// Pyro Slime, the Common fire slime: it spits flame bursts at the nearest enemy and, every few seconds, sets
// off a blazing blast on the crowd around its target.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile_with_abilities.h"

namespace emberwall {

class PyroSlime : public HeroRangeBase {
  DESCRIBE(PyroSlime, HeroRangeBase)
};

// Two names of the plain normal attack that the slime's templates may carry.
class HeroAbilityBurst : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityBurst, HeroNormalAttackAbility)
};
class HeroAbilityFlameBurst : public HeroNormalAttackAbility {
  DESCRIBE(HeroAbilityFlameBurst, HeroNormalAttackAbility)
};

// The flame burst: a shot that also fires the abilities its template lists where it lands.
class FlameBurstDelivery : public HeroProjectileWithAbilities {
  DESCRIBE(FlameBurstDelivery, HeroProjectileWithAbilities)
};

// The blast's numbers, set from outside; the ability itself is always ready and does nothing, so no hero
// lists it.
class BlazingBlastDelivery;
class HeroAbilityBlazingBlast : public HeroActiveAbilityBase {
 public:
  float radius = 0;
  float damagePercent = 0;                                 // percent of the hero's final damage
  ember::Ref<BlazingBlastDelivery> _blazingBlastDelivery;  // optional

  void SetupAbility(float blastRadius, float blastDamagePercent) {
    radius = blastRadius;
    damagePercent = blastDamagePercent;
  }
  void ModifyRadius(float value) { radius += value; }
  void ModifyDamagePercent(float value) { damagePercent += value; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(HeroAbilityBlazingBlast, HeroActiveAbilityBase, radius, damagePercent)
};

// The blast's look alone: it shows itself at its target position and plays "skill" once; it strikes nobody.
// The clip's end gives it back to its pool.
class BlazingBlastDelivery : public HeroAbilityDeliveryAnimated {
 public:
  float radius = 1.9f;
  float damagePercent = 100;

  using HeroAbilityDeliveryAnimated::Init;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void Activate() override;
  void OnAnimationEvent(const std::string&) override {}

  DESCRIBE(BlazingBlastDelivery, HeroAbilityDeliveryAnimated, radius, damagePercent)
};

}  // namespace emberwall
