// Thunder Sentinel, the Epic thunder knight: plain shots at the nearest enemy, and a thunder spear that lands
// near its target, strikes an oval of the field at once and, upgraded, leaves a lightning ground that hurts
// whoever stands in it.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/ticking_ground_delivery.h"
#include "battle/heroes/hero_base.h"
#include "engine/async/task.h"

namespace emberwall {

class ThunderSentinel : public HeroRangeBase {
  DESCRIBE(ThunderSentinel, HeroRangeBase)
};

class ThunderSpearData : public AbilityData {
 public:
  float damagePercent = 0;  // of the hero's final damage
  float aoeMultiply = 0;    // percent by which both areas grow
  float cooldown = 0;       // seconds, before reductions
  bool isEffect = false;    // the spear leaves a lightning ground
  float duration = 0;       // seconds the ground lasts
  float groundDamagePercent = 0;
  float tick = 0;                 // seconds between ground hits
  EffectDataList effectDataList;  // the ground's statuses; stacking leaves them alone
  DESCRIBE(ThunderSpearData, AbilityData, damagePercent, aoeMultiply, cooldown, isEffect, duration,
           groundDamagePercent, tick, effectDataList)
  UPGRADE_KEEPS(effectDataList)
};

class HeroAbilityThunderSpear : public HeroSkillAbility {
 public:
  ThunderSpearData data;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityThunderSpear, HeroSkillAbility)
};

// The spear: it lands within a unit of where it was dropped, strikes the oval `area` as its "skill" clip
// starts, leaves the ground when its record says so, and goes back to its pool when the clip ends.
class ThunderSpearDelivery : public HeroAbilityDeliveryAnimated {
 public:
  ember::Ref<ember::Node> tfRenderer;     // optional: the picture
  ember::Vec2 areaDefault{3.25f, 1.45f};  // full size before growth
  ember::Vec2 area{0, 0};
  float damage = 0;          // percent
  PoolEntry poolEntrySkill;  // the lightning ground

  using HeroAbilityDeliveryAnimated::Init;
  void SetupData(const ThunderSpearData& record);
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void CheckHit();
  void ImpactWithEnemy(EnemyControllerBase* enemy) { StrikeInArea(enemy); }
  const ThunderSpearData& Data() const { return _data; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  ThunderSpearData _data;
  bool _hasEffect = false;

  DESCRIBE(ThunderSpearDelivery, HeroAbilityDeliveryAnimated, areaDefault, poolEntrySkill)
};

// The lightning ground: it hits every live enemy in its oval at once and then every `tickRate` seconds until
// its duration is spent, then goes back to its pool. A ground with duration d and tick t hits ceil(d / t)
// times.
class LightningGroundDelivery : public TickingGroundDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_LOOP = "animation";

  // Look and oval both grow with the spear's `aoeMultiply` percent.
  void SetupData(const ThunderSpearData& record);

 protected:
  const char* LoopClip() const override { return STR_ANIM_NAME_LOOP; }

  DESCRIBE(LightningGroundDelivery, TickingGroundDelivery)
};

}  // namespace emberwall
