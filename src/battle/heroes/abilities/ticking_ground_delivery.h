// A ground that a hero's shot or strike leaves behind for a while (the burning ground, the lightning ground):
// one tick at once and then one each `tickRate` seconds until `duration` is spent, each hurting every live
// enemy in its oval and putting its effects on the ones still standing; then back to its pool. Its figure
// loops one clip for as long as it lies.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "engine/async/task.h"

namespace emberwall {

class TickingGroundDelivery : public HeroAbilityDeliveryAnimated {
 public:
  static constexpr float kMinTick = 0.05f;  // a shorter tick would never spend the duration

  ember::Ref<ember::Node> tfRenderer;  // optional
  ember::Vec2 areaDefault{4, 2};       // full size of the oval at growth 1
  ember::Vec2 area{0, 0};
  float damage = 0;  // percent
  float duration = 0;
  float tickRate = 0;

  using HeroAbilityDeliveryAnimated::Init;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void Activate() override;
  void CheckHit();
  void ImpactWithEnemy(EnemyControllerBase* enemy);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // The ground's numbers from its record: its look scaled by `lookScale`, its oval by `areaGrowth`.
  void Lay(float lookScale, float areaGrowth, float damagePercent, float seconds, float tick);
  // The clip its figure loops.
  virtual const char* LoopClip() const = 0;
  ember::Task<void> DealDamage();

  DESCRIBE(TickingGroundDelivery, HeroAbilityDeliveryAnimated, areaDefault)
};

}  // namespace emberwall
