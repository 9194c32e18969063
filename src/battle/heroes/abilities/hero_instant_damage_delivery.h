// The simplest complete delivery: an animated strike on one enemy. It strikes when its "hit" animation
// starts and goes back to its pool when that animation completes; without a figure it strikes and goes back
// at once. The strike never crits and counts as a normal attack's hit.
#pragma once

#include <cstdint>

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"

namespace emberwall {

class EnemyControllerBase;

class HeroInstantDamageDelivery : public HeroAbilityDeliveryAnimated {
 public:
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDeliveryAnimated::Init;
  void AssignAnimation() override;
  // Damage, then effects, then the hero's one-hit damage reset; nothing for an enemy that is gone.
  void ImpactWithEnemy(EnemyControllerBase* enemy);
  // The enemy to strike, kept with its life count: a pooled enemy serving a later life is not struck.
  void SetTarget(EnemyControllerBase* enemy);
  EnemyControllerBase* Target() const;

 private:
  ember::Ref<EnemyControllerBase> _target;
  std::uint32_t target_life_ = 0;

  DESCRIBE(HeroInstantDamageDelivery, HeroAbilityDeliveryAnimated)
};

}  // namespace emberwall
