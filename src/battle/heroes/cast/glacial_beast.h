// Glacial Beast, the Mythic frost behemoth: its attack is a plain shot until a Winter Claw is pending, when
// claws rake every enemy around its target instead; its skill drops ice fists one after another on random
// enemies; its ultimate is a frenzy of attack speed that gives no mana while it lasts and, when it ends,
// leaves more Winter Claws pending.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class TimedModifyStatData;

class GlacialBeast : public MythicHeroBase {
  DESCRIBE(GlacialBeast, MythicHeroBase)
};

class GlacialBeastNomalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: an attack queues one Winter Claw
  ember::Vec2 area{0, 0};  // full size of the claws' rectangle
  DESCRIBE(GlacialBeastNomalAttackData, AbilityData, chanceActive, area)
};

class GlacialBeastNomalAttack : public HeroNormalAttackAbility {
 public:
  GlacialBeastNomalAttackData glacialBeastNomalAttackData;
  bool isRegenMana = true;
  PoolEntry poolEntrySkill;  // the claw; empty: the plain shot's

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void DoNormalAttack();
  // Claws on every enemy around the main target; one mana regeneration whatever they find.
  void WinterClaw();
  void ChangeManaRegenState(bool isRegen) { isRegenMana = isRegen; }
  int WinterClawRemains() const { return _winterClawRemains; }
  void AddWinterClaws(int count) { _winterClawRemains += count; }

 private:
  int _winterClawRemains = 0;

  DESCRIBE(GlacialBeastNomalAttack, HeroNormalAttackAbility, isRegenMana, poolEntrySkill)
};

// One claw: at once it strikes every enemy in its rectangle, then stays for its clip and goes home when the
// clip ends.
class GlacialBeastProjectile : public HeroProjectile {
 public:
  SkeletonController skeletonController;
  ember::Vec2 area{0, 0};
  ember::Vec2 areaOffset{0, 0};

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroProjectile::Init;
  void SetupArea(ember::Vec2 full) { area = full; }
  // The enemies this strike killed.
  int ImpactImmediateArea();
  void PlayAnim();
  void AnimEvent_Despawn() { ReturnToPool(); }

 protected:
  void Awake() override;

  DESCRIBE(GlacialBeastProjectile, HeroProjectile, area, areaOffset)
};

class FrostbiteData : public AbilityData {
 public:
  int fistCount = 0;
  float cooldown = 0;
  float damagePercent = 0;
  bool isUpgraded = false;  // one more fist on the weakest enemy in range
  EffectDataList effectDataList;
  DESCRIBE(FrostbiteData, AbilityData, fistCount, cooldown, damagePercent, isUpgraded, effectDataList)
  UPGRADE_OVERWRITES(isUpgraded)
};

class HeroAbilityFrostbite : public HeroSkillAbility {
 public:
  FrostbiteData frostbiteData;
  float radius = 1.2f;  // the fists' scatter and the hit radius of each
  float delayPerFist = 0.5f;

  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void SetFrostbite(ember::Vec2 target);

  DESCRIBE(HeroAbilityFrostbite, HeroSkillAbility, radius, delayPerFist)

 private:
  ember::Task<void> SetFrostbiteAsync();
};

// One ice fist: it plays "skill" and strikes its circle once on the clip's "hit".
class FrostbiteDelivery : public HeroAbilityDeliveryAnimated {
 public:
  float radius = 0;

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDeliveryAnimated::Init;
  void AssignAnimation() override;
  void Activate() override;
  void OnAnimationEvent(const std::string& eventName) override;
  void SetArea(float r) { radius = r; }

 private:
  void CheckHit();
  bool hasHit = false;

  DESCRIBE(FrostbiteDelivery, HeroAbilityDeliveryAnimated)
};

class WinterFuryData : public AbilityData {
 public:
  float atkSpeedPercentage = 0;
  float retentionTime = 0;  // seconds the frenzy gains once its tracked target dies, with isUpgrade
  float duration = 0;
  int additionPassiveAttack = 0;  // Winter Claws pending when the frenzy ends
  bool isUpgrade = false;
  DESCRIBE(WinterFuryData, AbilityData, atkSpeedPercentage, retentionTime, duration, additionPassiveAttack,
           isUpgrade)
};

class HeroAbilityWinterFury : public HeroUltAbility {
 public:
  static constexpr const char* STR_NORMAL_ATTACK = "NormalAttack";

  ember::Ref<ember::anim::Skeleton> ultimate;  // optional: the frenzy's look over the hero
  WinterFuryData _data;

  bool CanActivate() override;
  void OnAnimationAttackComplete() override;
  EnemyControllerBase* ResolveTarget() override;
  void ListRecords(KeptRecords& records) override;
  bool IsFrenzy() const { return _atkSpeedBuff != nullptr; }
  // The game time the running frenzy ends at; 0 when none runs.
  float FrenzyEnds() const;

  static void DescribeMore(ember::TypeInfo& info);

 private:
  void WinterFury();
  void EndFrenzy(std::uint32_t frenzy);
  GlacialBeastNomalAttack* NormalAttack() const;
  ember::Task<void> WatchTrackedTargetDeath(std::uint32_t frenzy);

  std::shared_ptr<TimedModifyStatData> _atkSpeedBuff;
  KeptEnemy _trackedTarget;
  bool _extendedOnTrackedTargetDeath = false;
  std::uint32_t _frenzies = 0;

  DESCRIBE(HeroAbilityWinterFury, HeroUltAbility)
};

}  // namespace emberwall
