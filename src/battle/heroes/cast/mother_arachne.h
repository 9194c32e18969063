// Mother Arachne, the Legend spider queen: her attack now and then spits a web shot that carries her
// venom, and her skill wraps ordinary enemies anywhere on the field in webs: each one is marked for death,
// hoisted by its web and killed a second later. Once upgraded, the skill also quickens the heroes on
// some of the cells around her (the Brutal Aura).
#pragma once

#include <memory>

#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"
#include "foundation/time_helper.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class MotherArachne : public HeroRangeBase {
  DESCRIBE(MotherArachne, HeroRangeBase)
};

class MotherArachneNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: the attack is a web shot
  EffectDataList effectDataList;
  DESCRIBE(MotherArachneNormalAttackData, AbilityData, chanceActive, effectDataList)
};

class MotherArachneNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the web shot
  MotherArachneNormalAttackData motherArachneNormalAttackData;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(MotherArachneNormalAttack, HeroNormalAttackAbility, poolEntrySkill)

 private:
  bool _isActiveSkill = false;
};

class SpinWebData : public AbilityData {
 public:
  float cooldown = 0;
  int numberBullet = 0;     // webs a cast
  bool hasPassive = false;  // the Brutal Aura; the added record's value wins
  float atkSpdPercent = 0;
  int numberTargets = 0;  // board cells the aura reaches
  float duration = 0;     // seconds
  DESCRIBE(SpinWebData, AbilityData, cooldown, numberBullet, hasPassive, atkSpdPercent, numberTargets,
           duration)
  UPGRADE_OVERWRITES(hasPassive)
};

class HeroAbilitySpinWeb : public HeroSkillAbility {
 public:
  SpinWebData spinWebData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void ActivateBrutalAura();
  static Guid BrutalAuraGuid();

  DESCRIBE(HeroAbilitySpinWeb, HeroSkillAbility)
};

// One web on one enemy: it marks the enemy for death at once and, from its clip's first event, hangs the
// enemy one unit below its knot bone "w2" until the clip ends.
class SpinWebDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL = "skill";
  static constexpr ember::Vec2 OFFSET{0, -1};

  SkeletonController skeletonController;  // the figure under the delivery's node

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void SetTarget(EnemyControllerBase* enemy);
  void Activate() override;
  void ReturnToPool() override;
  EnemyControllerBase* Target() const { return _target.Get(); }
  bool IsPulling() const { return _isActive; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ImpactWithEnemy();
  void OnEndComplete();

  KeptEnemy _target;
  bool _isActive = false;

  DESCRIBE(SpinWebDelivery, HeroAbilityDelivery)
};

}  // namespace emberwall
