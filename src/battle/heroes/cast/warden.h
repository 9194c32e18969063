// Warden, the Legend storm keeper: his lightning whip lashes his target and, now and then once upgraded,
// every enemy in a box around it; his Electric Blast hangs a storm cloud over the target that follows it
// and strikes the enemies under it a few times; and his Maelstorm raises a vortex up the lane that throws
// lightning bolts at the enemies around it and, upgraded, sharpens his aim for a number of hits.
#pragma once

#include <string>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_base.h"
#include "foundation/time_helper.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class LightningChainRig;

class Warden : public HeroRangeBase {
  DESCRIBE(Warden, HeroRangeBase)
};

// ---- Normal attack: the lightning whip

class WardenNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;   // percent: the lash strikes the whole box around the target
  float damagePercent = 0;  // of each enemy in the box
  ember::Vec2 area{0, 0};   // full size of the box, centred on the target
  EffectDataList effectDataList;
  bool IsUnlock = false;  // the box strike exists
  DESCRIBE(WardenNormalAttackData, AbilityData, chanceActive, damagePercent, area, effectDataList, IsUnlock)
};

// Each lash is a whip of lightning from his hand to the enemy (a bolt of `poolEntry`), which strikes it at
// once and stays drawn for a moment.
class WardenNormalAttack : public HeroNormalAttackAbility {
 public:
  WardenNormalAttackData wardenNormalAttackData;
  bool canCritical = true;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Lashes every live enemy in the box around the main target; mana once when one was struck.
  void DamageArea();
  // One lash: the hero's final damage x damagePercent / 100, its critical rolled now, and the effects.
  bool ApplyDamageAndEffect(EnemyControllerBase& target, const EffectDataList& effects, float damagePercent,
                            EAbilityKind abilityKind);

  DESCRIBE(WardenNormalAttack, HeroNormalAttackAbility, canCritical)
};

// ---- Electric Blast: the skill

class ElectricBlastData : public AbilityData {
 public:
  float cooldown = 0;       // seconds, before reductions
  float damagePercent = 0;  // of each strike
  int numberAttacks = 0;    // strikes of one cloud
  float radiusActive = 0;   // of the struck circle under the cloud
  float tickInterval = 0;   // seconds between strikes
  bool isUnlock = false;    // the strikes carry the effects
  EffectDataList effectDataList;
  DESCRIBE(ElectricBlastData, AbilityData, cooldown, damagePercent, numberAttacks, radiusActive, tickInterval,
           isUnlock, effectDataList)
};

class HeroAbilityElectricBlast : public HeroSkillAbility {
 public:
  ElectricBlastData electricBlastData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityElectricBlast, HeroSkillAbility)
};

// The storm cloud: it hangs above its target and follows it while it lives, and every `tickInterval` it
// strikes the circle under it ("skill_hit", whose event strikes), idling ("skill_idle") in between; once its
// strikes are spent it plays "skill_end" and goes home. Its bolt is pinned to the struck point.
class ElectricBlastDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL_END = "skill_end";
  static constexpr const char* STR_ANIM_NAME_SKILL_HIT = "skill_hit";
  static constexpr const char* STR_ANIM_NAME_SKILL_IDLE = "skill_idle";
  enum class EState { None = 0, Ready = 1, Casting = 2 };

  SkeletonController skeletonController;  // the figure under the delivery's node
  ember::Ref<LightningChainRig> boltRig;  // optional: pins the figure's bolt to the struck point
  float radiusActive = 0;
  int numberAttacks = 0;  // strikes left
  float tickInterval = 0;

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  // Without a live target it goes home at once.
  void Setup(const ElectricBlastData& data, EnemyControllerBase* target);
  void OnHit();
  void ReturnToPool() override;
  EState State() const { return _state; }
  ember::Vec2 StruckPoint() const { return _worldPositionTarget; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(ElectricBlastDelivery, HeroAbilityDelivery)

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FollowTarget();
  void OnCompleteHit();
  void OnCompleteEnd();
  void PlaceBolt();

  float _tickTimer = 0;
  ember::Vec2 _offset{0, 0};
  KeptEnemy _target;
  ember::Vec2 _worldPositionTarget{0, 0};
  EState _state = EState::None;
};

// ---- Maelstorm: the ultimate

class MaelstormData : public AbilityData {
 public:
  float radiusActive = 0;
  float damagePercent = 0;        // of each bolt
  int numberTargets = 0;          // bolts a tick, at most
  float speedProjectiles = 0;     // the vortex's rise, world units a second
  float lifeTimeProjectiles = 0;  // seconds the vortex lives
  float tickInterval = 0;         // seconds between volleys
  bool isUnlock1 = false;         // the bolts carry the effects
  bool isUnlock2 = false;         // the cast sharpens the hero's aim
  int minHit = 0, maxHit = 0;     // hits the sharper aim lasts: minHit up to, not including, maxHit
  float critPercent = 0;          // fraction: the bonus is critPercent x 100 percent of critical chance
  EffectDataList effectDataList;
  DESCRIBE(MaelstormData, AbilityData, radiusActive, damagePercent, numberTargets, speedProjectiles,
           lifeTimeProjectiles, tickInterval, isUnlock1, isUnlock2, minHit, maxHit, critPercent,
           effectDataList)
};

class HeroAbilityMaelstorm : public HeroUltAbility {
 public:
  MaelstormData data;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // With the upgrade: the sharper aim on the hero, shown on every cell that holds a hero.
  void MaelStormUpgrade();
  void ApplyEffect(HeroBase& hero) const;
  Guid SigilOfSeaGuid() const;

  DESCRIBE(HeroAbilityMaelstorm, HeroUltAbility)
};

// The vortex: it rises from the hero's hand and, every `tickInterval`, throws a bolt (of `poolEntrySkill`)
// at each of up to `numberTargets` of the enemies around it; the vortex itself never hits.
class MaelstormDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_ULT = "ult";

  SkeletonController skeletonController;  // the figure under the delivery's node
  PoolEntry poolEntrySkill;               // a bolt
  float radiusActive = 0;
  int numberTargets = 0;
  float speedProjectiles = 0;
  float lifeTimeProjectiles = 0;  // seconds left
  float tickInterval = 0;

  void Setup(const MaelstormData& data);
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void ImpactWithEnemy();
  void ReturnToPool() override;

  DESCRIBE(MaelstormDelivery, HeroAbilityDelivery, poolEntrySkill)

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _isActive = false;
  float _tickTimer = 0;
  float _damagePercent = 0;
  EffectDataList _effects;
};

}  // namespace emberwall
