// Twin Dragneel, the Mythic pair of dragons, one of fire and one of ice: they punch in turn, each with its
// own shot and statuses, and now and then join in a burst of fusion shots that pierce and carry both; their
// flame-frost breath scorches a cone in front of them at a steady tick and, upgraded, slows what it touches.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/piercing_hero_projectile.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class TwinDragneel : public MythicHeroBase {
  DESCRIBE(TwinDragneel, MythicHeroBase)
};

class TwinDragneelNormalAttackData : public AbilityData {
 public:
  float comboChance = 0;    // percent: a shot carries its dragon's statuses
  float changeActive = 0;   // percent: an attack starts a fusion burst
  int projectileCount = 0;  // fusion shots a burst
  bool isPassive1 = false;  // the bursts and the statuses exist
  EffectDataList effectBlazeDataList;
  EffectDataList effectForstDataList;
  DESCRIBE(TwinDragneelNormalAttackData, AbilityData, comboChance, changeActive, projectileCount, isPassive1,
           effectBlazeDataList, effectForstDataList)
  UPGRADE_KEEPS(projectileCount)
};

class TwinDragneelNormalAttack : public HeroNormalAttackAbility {
 public:
  static constexpr const char* STR_ANIM_ATTACK_2 = "attack2";
  static constexpr const char* STR_ANIM_ATTACK_3 = "attack3";
  static constexpr float kArcHeight = 5;
  static constexpr float kArcTime = 0.5f;  // seconds

  PoolEntry secondaryPoolEntry;               // the ice dragon's shot
  ember::Ref<ember::Node> tfSecondaryMuzzle;  // optional: the ice dragon's mouth
  PoolEntry fusionPoolEntry;                  // the fusion shot
  TwinDragneelNormalAttackData _twinDragneelNormalAttackData;

  void AssignAnimation() override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool PlaysAnimation(const std::string& animName) const override;
  void SpawnNormalProjectile(ember::Vec2 position);
  void SpawnFusionProjectile(ember::Vec2 position);
  // The current dragon's statuses: the ice dragon's while its punch is up.
  const EffectDataList& GetNormalAttackEffectData() const;
  // Both dragons' statuses, fire first.
  EffectDataList GetFusionEffectData() const;
  bool IsLeftPunch() const { return _isLeftPunch; }
  int FusionShotsLeft() const { return _fusionShotsLeft; }
  bool IsFusionHit() const { return _isFusionCurrentHit; }

  static void DescribeMore(ember::TypeInfo& info);

 private:
  void OnAnimationComplete();
  // Whether this shot carries statuses.
  bool RollsCombo() const;

  bool _isLeftPunch = false;
  int _fusionShotsLeft = 0;
  bool _isFusionCurrentHit = false;

  DESCRIBE(TwinDragneelNormalAttack, HeroNormalAttackAbility, secondaryPoolEntry, fusionPoolEntry)
};

// A fusion shot: it passes through the enemies it touches, striking each once.
class FusionPowerProjectile : public PiercingHeroProjectile {
 public:
  FusionPowerProjectile() {
    oneEnemyPerFrame = false;
    manaOnFirstHit = true;
  }
  DESCRIBE(FusionPowerProjectile, PiercingHeroProjectile)
};

class FlameFrostBreathData : public AbilityData {
 public:
  float coneRadius = 0;
  float coneAngleDeg = 0;
  float damagePercent = 0;  // each tick
  float tickInterval = 0;   // seconds
  int tickCount = 0;        // most ticks a breath
  float slowPercent = 0;
  float slowDuration = 0;  // seconds a slow lasts, and the longest a breath ticks
  float cooldown = 0;
  EffectDataList effectDataList;
  bool isPassive2 = false;  // ticks also slow and apply the effects
  bool isPassive3 = false;
  DESCRIBE(FlameFrostBreathData, AbilityData, coneRadius, coneAngleDeg, damagePercent, tickInterval,
           tickCount, slowPercent, slowDuration, cooldown, effectDataList, isPassive2, isPassive3)
  UPGRADE_KEEPS(tickInterval, isPassive2, isPassive3)
};

class HeroAbilityFlameFrostBreath : public HeroSkillAbility {
 public:
  static constexpr float kDefaultCooldown = 10;  // seconds, for a record without one

  FlameFrostBreathData breathData;
  PoolEntry poolEntrySkill;  // the breath

  void Setup(HeroBase* hero) override;
  bool CanActivate() override { return HeroSkillAbility::CanActivate(); }
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityFlameFrostBreath, HeroSkillAbility, poolEntrySkill)
};

// The breath: a cone from the dragons' mouths that hurts every enemy in it at each tick, at most its count
// within its time, slowing them and applying its effects once upgraded; its clip plays alongside.
class FlameFrostBreathDelivery : public HeroAbilityDelivery {
 public:
  SkeletonController skeletonController;
  std::string animName = "skill";

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(const FlameFrostBreathData& data, ember::Vec2 direction);
  void Activate() override;
  void ReturnToPool() override;
  void DoTickDamage();
  void ApplySlow(EnemyControllerBase& enemy) const;
  int TicksDone() const { return _ticksDone; }
  bool IsRunning() const { return _isRunning; }

  DESCRIBE(FlameFrostBreathDelivery, HeroAbilityDelivery, animName)

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // Ticks for the breath `run`; a later breath, a disable or the pool ends it.
  ember::Task<void> TickLoopAsync(int run);

  FlameFrostBreathData _data;
  ember::Vec2 coneDirection{0, 1};
  int _run = 0;
  int _ticksDone = 0;
  bool _isRunning = false;
};

}  // namespace emberwall
