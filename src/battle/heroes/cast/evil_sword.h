// Evil Sword, the Legend dark blade: its shots now and then become a flame that pierces the lane, its
// skill cuts a rectangle of flame in front of it (twice, once upgraded), and its ultimate awakens it for a
// while: harder, faster and, upgraded, more often critical, with the flame slash ready at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class EvilSword : public HeroRangeBase {
  DESCRIBE(EvilSword, HeroRangeBase)
};

class EvilSwordNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;   // percent: the attack is a flame piercing
  float damagePercent = 0;  // of the flame piercing
  bool hasPassive = false;  // the flame piercing is unlocked
  DESCRIBE(EvilSwordNormalAttackData, AbilityData, chanceActive, damagePercent, hasPassive)
};

class EvilSwordNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the flame piercing
  bool isRegenMana = true;   // plain shots give mana; off while the sword is awake
  EvilSwordNormalAttackData evilSwordNormalAttackData;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void ChangeManaRegenState(bool regen) { isRegenMana = regen; }
  bool IsUltimate() const { return isUltimate; }
  void SetIsUltimate(bool value) { isUltimate = value; }
  bool IsActiveSkill() const { return _isActiveSkill; }

  DESCRIBE(EvilSwordNormalAttack, HeroNormalAttackAbility, poolEntrySkill)

 private:
  bool _isActiveSkill = false;
  bool isUltimate = false;  // every attack rolls a flame piercing (the passive is still needed)
};

class FlameSlashData : public AbilityData {
 public:
  float damagePercent = 0;
  float cooldown = 0;
  float aoeScale = 0;       // percent size of the slash (100 is as drawn)
  bool hasPassive = false;  // slash twice
  DESCRIBE(FlameSlashData, AbilityData, damagePercent, cooldown, aoeScale, hasPassive)
};

class HeroAbilityFlameSlash : public HeroSkillAbility {
 public:
  FlameSlashData flameSlashData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void Activate() override;
  void OnActivate() override;
  void OnAnimationAttackComplete() override;
  void ListRecords(KeptRecords& records) override;
  // The nearest live enemy within half the hero's attack range; null without one.
  EnemyControllerBase* GetFlameSlashTarget() const;
  EnemyControllerBase* FlameSlashTarget() const { return GetFlameSlashTarget(); }
  bool HasAdditionalUse() const { return _hasAdditionalUse; }

  DESCRIBE(HeroAbilityFlameSlash, HeroSkillAbility)

 private:
  bool _hasAdditionalUse = false;
};

// The slash: a rectangle rising from its origin, striking once as its clip starts.
class FlameSlashDelivery : public HeroAbilityDeliveryAnimated {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL = "skill";

  ember::Vec2 area{3, 4};  // width and height at scale 1, world units
  float damage = 0;        // percent of the hero's final damage
  std::vector<ember::Ref<ember::anim::Skeleton>> skeletonDataList;  // further looks that play with the slash

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDeliveryAnimated::Init;
  void AssignAnimation() override;
  void SetupData(const FlameSlashData& data);
  void Activate() override;
  // Sets the clip on track 0 of every further look.
  void PlayAnimationList(const std::string& name, bool loop, float timeScale);
  void CheckHit();
  ember::Vec2 Center() const;
  ember::Vec2 Size() const;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(FlameSlashDelivery, HeroAbilityDeliveryAnimated, area)
};

class FlameAwakenData : public AbilityData {
 public:
  float damagePercentage = 0;
  float atkSpeedPercentage = 0;
  float duration = 0;       // seconds
  bool hasPassive = false;  // the critical-chance bonus
  float critChancePercentage = 0;
  DESCRIBE(FlameAwakenData, AbilityData, damagePercentage, atkSpeedPercentage, duration, hasPassive,
           critChancePercentage)
};

// The awakening flame that wraps the sword while it is awake. It strikes nothing: the ultimate shows it over
// the hero and plays its "ult", looping while awake and once more to burn out.
class FlameAwakenDelivery : public HeroAbilityDelivery {
  DESCRIBE(FlameAwakenDelivery, HeroAbilityDelivery)
};

class HeroAbilityFlameAwaken : public HeroUltAbility {
 public:
  static constexpr const char* STR_COOLDOWN_ABILITY = "FlameSlash";
  static constexpr const char* STR_NORMAL_ATTACK = "NormalAttack";

  ember::Ref<ember::anim::Skeleton> ultimate;  // optional: the awakening flame over the hero, hidden at rest
  FlameAwakenData flameAwakenData;

  void AssignAnimation() override;
  bool CanActivate() override;
  void ListRecords(KeptRecords& records) override;
  void FlameAwaken();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(HeroAbilityFlameAwaken, HeroUltAbility)
};

}  // namespace emberwall
