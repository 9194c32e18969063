// Hellfist, the Mythic fire brawler: his attack is a chain of punches, front fist and back fist in turn,
// each throwing a short burning jab; his skill is a power punch that blasts a cone in front of him; his
// ultimate slams giant fists one after another onto random enemies.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"
#include "engine/async/task.h"

namespace emberwall {

class Hellfist : public MythicHeroBase {
  DESCRIBE(Hellfist, MythicHeroBase)
};

class HellfistNormalAttackData : public AbilityData {
 public:
  float comboChance = 0;  // percent
  int extraAttackCount = 0;
  float comboAttackSpeedMultiplier = 0;  // below 1 counts as 1
  bool isUnlockNormal = false;           // the combo exists
  DESCRIBE(HellfistNormalAttackData, AbilityData, comboChance, extraAttackCount, comboAttackSpeedMultiplier,
           isUnlockNormal)
};

class HeroAbilityHellfistNormalAttack : public HeroNormalAttackAbility {
 public:
  static constexpr const char* STR_ANIM_ATTACK_2 = "attack2";

  PoolEntry secondaryPoolEntry;               // the back fist's jab
  ember::Ref<ember::Node> tfSecondaryMuzzle;  // optional: the back fist
  HellfistNormalAttackData hellfistNormalAttackData;

  void AssignAnimation() override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool PlaysAnimation(const std::string& animName) const override;
  // 1, or the combo's extra punches when it comes up.
  int GetExtraAttackCount() const;
  float GetAttackTimeScale() const;
  bool IsLeftPunch() const { return _isLeftPunch; }
  int ExtraAttacksLeft() const { return _extraAttacksLeft; }

  static void DescribeMore(ember::TypeInfo& info);

 private:
  void OnAnimationComplete();
  void ChangePunch();

  bool _isLeftPunch = false;
  int _extraAttacksLeft = 0;
  bool _isAttackChain = false;

  DESCRIBE(HeroAbilityHellfistNormalAttack, HeroNormalAttackAbility, secondaryPoolEntry)
};

class PowerPunchData : public AbilityData {
 public:
  float cooldown = 0;
  float damageMultiply = 0;  // percent of the hero's final damage
  float angleDeg = 0;        // full opening of the cone
  bool isEffect = false;
  bool isPowerPunch1 = false;
  bool isPowerPunch2 = false;
  EffectDataList effectList1;
  EffectDataList effectList2;
  DESCRIBE(PowerPunchData, AbilityData, cooldown, damageMultiply, angleDeg, isEffect, isPowerPunch1,
           isPowerPunch2, effectList1, effectList2)
};

class PowerPunchDelivery;

class HeroAbilityPowerPunch : public HeroSkillAbility {
 public:
  float coneRadius = 4.5f;  // world units
  ember::Vec2 coneDirection{0, 1};
  PowerPunchData powerPunchData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool HasEnemyInBoxCheck();
  EffectDataList GetListEffectData() const;

  DESCRIBE(HeroAbilityPowerPunch, HeroSkillAbility, coneRadius, coneDirection)

 private:
  ember::Ref<PowerPunchDelivery> powerPunchDelivery;
};

// The blast of a power punch: a cone from its origin, striking on each "hit" of its clip.
class PowerPunchDelivery : public HeroAbilityDeliveryAnimated {
 public:
  float coneRadius = 0;
  float coneAngleDeg = 0;
  ember::Vec2 coneDirection{0, 1};

  // At 100 % of the hero's final damage, never critical, until the punch sets its own multiplier.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDeliveryAnimated::Init;
  void AssignAnimation() override;
  void Activate() override;
  void OnAnimationEvent(const std::string& eventName) override;
  void SetArea(float radius, float angleDeg, ember::Vec2 direction);
  void CheckHit();

  DESCRIBE(PowerPunchDelivery, HeroAbilityDeliveryAnimated)
};

class GiantFistData : public AbilityData {
 public:
  int fistCount = 0;
  float damageMultiply = 0;  // percent
  float radius = 0;          // scatter of the fists and the hit radius of each
  bool isGiantFist1 = false;
  bool isGiantFist2 = false;
  EffectDataList effectList1;
  EffectDataList effectList2;
  DESCRIBE(GiantFistData, AbilityData, fistCount, damageMultiply, radius, isGiantFist1, isGiantFist2,
           effectList1, effectList2)
};

class HeroAbilityGiantFist : public HeroUltAbility {
 public:
  GiantFistData giantFistData;
  float delayPerFist = 0.5f;  // seconds between two fists

  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  EffectDataList GetListEffectData() const;
  void SetGiantFist(ember::Vec2 target);

  DESCRIBE(HeroAbilityGiantFist, HeroUltAbility, delayPerFist)

 private:
  ember::Task<void> SetGiantFistAsync();
};

class GiantFistDelivery : public HeroAbilityDeliveryAnimated {
 public:
  ember::Ref<ember::anim::Skeleton> saSlam;  // optional: the ring on the ground
  GiantFistData giantFistData;

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDeliveryAnimated::Init;
  void AssignAnimation() override;
  void SetData(const GiantFistData& data);
  void SetupDamageDealer(float increasedDamageByArtifact);
  using HeroAbilityDeliveryAnimated::SetupDamageDealer;
  void Activate() override;
  void OnAnimationEvent(const std::string& eventName) override;
  void CheckHit();

  static void DescribeMore(ember::TypeInfo& info);

 private:
  float _damagePercent = 0;

  DESCRIBE(GiantFistDelivery, HeroAbilityDeliveryAnimated)
};

}  // namespace emberwall
