// One bolt of a lightning chain: it strikes its enemy the moment it is applied (effects and damage, no flight
// and no hit test) and then only shows, stretched from its source to the enemy, until half a second after its
// set-up, when it goes back to its pool. Which enemies form a chain is the firing ability's choice.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery.h"

namespace emberwall {

class EnemyControllerBase;
class LightningChainRig;

class LightningChainProjectile : public HeroAbilityDelivery {
 public:
  static constexpr float kShowTime = 0.5f;  // seconds a bolt stays on screen

  ember::Ref<LightningChainRig> lightningChainRig;
  bool canCritical = false;  // whether the default damage may roll a critical hit

  // owner = hero, no mana regeneration, the effects, 100 % of the hero's damage as a passive hit, shown for
  // half a second.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  // `damagePercent` of the hero's damage, never critical, counted as an ultimate hit.
  void SetupDamageDealer(float damagePercent);
  using HeroAbilityDelivery::SetupDamageDealer;
  // The next Apply also regenerates the hero's mana, once.
  void SetRegenMana(bool regen) { _isRegenMana = regen; }
  // Strikes `target` now and shows the bolt from `sourcePos` to it; a target that is gone ends the bolt.
  void Apply(ember::Vec2 sourcePos, EnemyControllerBase* target);
  void ReturnToPool() override;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;

 private:
  bool _isRegenMana = false;

  DESCRIBE(LightningChainProjectile, HeroAbilityDelivery, canCritical)
};

}  // namespace emberwall
