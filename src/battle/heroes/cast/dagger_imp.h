// Dagger Imp, the Epic poison executioner. Its daggers sometimes come cursed: they pierce several enemies
// and mark each, and a marked enemy that drops below a share of its hit points is executed. Its brutal sign
// waits on the sturdiest enemy in range and strikes or executes it when it weakens; its brutal aura quickens
// the attacks of the heroes around it.
//
// Both its normal attack and its brutal sign play the imp's "skill" clip. Only the ability that started the
// clip acts on its event and ends with its completion; the other, which is not casting, lets both pass.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "config/shared_enums.h"
#include "engine/async/task.h"
#include "foundation/time_helper.h"

namespace ember {
class CancellationSource;
}
namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class FrameAnimController;

class DaggerImp : public HeroRangeBase {
  DESCRIBE(DaggerImp, HeroRangeBase)
};

// ---- The cursed dagger

class DaggerImpNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;               // percent: an attack throws a cursed dagger
  float numberOfEnemies = 0;            // enemies one cursed dagger may hit
  float normalEnemyExecutePercent = 0;  // of the maximum hit points
  float bossEnemyExecutePercent = 0;    // the same, for enemies of type Boss
  float duration = 0;                   // seconds a mark lasts
  bool isEffect = false;                // the dagger carries the attack's effects
  DESCRIBE(DaggerImpNormalAttackData, AbilityData, chanceActive, numberOfEnemies, normalEnemyExecutePercent,
           bossEnemyExecutePercent, duration, isEffect)
};

class HeroAbilityDaggerImpNormalAttack : public HeroNormalAttackAbility {
 public:
  DaggerImpNormalAttackData daggerImpNormalAttackData;
  PoolEntry poolEntrySkill;  // the cursed dagger

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  void Activate() override;
  void OnAnimationEvent(const std::string& event) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  const char* AnimationName() const override { return "skill"; }
  bool IsActiveSkill() const { return _isActiveSkill; }
  const EffectDataList& EffectDataListForDagger() const { return _effectDataList; }

 protected:
  EffectDataList _effectDataList;  // a short knock-back, set up with the ability
  bool _isActiveSkill = false;

  DESCRIBE(HeroAbilityDaggerImpNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

// Flies straight through the field, hitting one new enemy a frame and marking each; it ends on reaching its
// count of enemies, or with its life time.
class CursedDaggerDelivery : public HeroProjectile {
 public:
  PoolEntry poolEntryEffect;  // the execution mark

  void Setup(const DaggerImpNormalAttackData& data);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  std::size_t HitCount() const { return _hitEnemies.size(); }

 protected:
  KeptEnemies _hitEnemies;
  DaggerImpNormalAttackData _data;

  DESCRIBE(CursedDaggerDelivery, HeroProjectile, poolEntryEffect)
};

// The execution mark over a struck enemy's head: every physics step for `duration` seconds it follows the
// enemy and executes it once it is strictly below its threshold (the boss one for enemies of type Boss).
class CursedDaggerEffectDelivery : public HeroAbilityDelivery {
 public:
  void SetupEffect(EnemyControllerBase* enemy, const DaggerImpNormalAttackData& data);
  void UpdatePositionEffect();
  void ImpactWithEnemy(EnemyControllerBase* enemy);
  EnemyControllerBase* Target() const;

 protected:
  void FixedUpdate() override;

  ember::Ref<EnemyControllerBase> _target;
  std::uint32_t _targetLife = 0;
  float _normalPercentage = 0;
  float _bossPercentage = 0;
  float _duration = 0;
  EnemyType enemeyType = EnemyType::None;

  DESCRIBE(CursedDaggerEffectDelivery, HeroAbilityDelivery)
};

// ---- The brutal sign

class BrutalSignData : public AbilityData {
 public:
  float cooldown = 0;                 // seconds
  float damagePercent = 0;            // the strike's, of the hero's final damage
  float duration = 0;                 // seconds the sign waits at most
  float healthPercent = 0;            // of the maximum hit points: below it the sign strikes
  std::vector<EnemyType> enemyTypes;  // types the strike may execute
  DESCRIBE(BrutalSignData, AbilityData, cooldown, damagePercent, duration, healthPercent, enemyTypes)
};

class HeroAbilityBrutalSign : public HeroSkillAbility {
 public:
  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnAnimationEvent(const std::string& event) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Among the live enemies in range, one of those with the most hit points, at random; null when none.
  EnemyControllerBase* GetBrutalSignTarget() const;
  const BrutalSignData& Data() const { return _brutalSignData; }

 protected:
  void AssignAnimation() override;

  BrutalSignData _brutalSignData;

  DESCRIBE(HeroAbilityBrutalSign, HeroSkillAbility)
};

// Waits on its target, following it, until the target falls below its share of hit points or the wait runs
// out; then the blade comes down 0.4 s later: an execution when the target is still below and of a listed
// type, otherwise a strike. A target that dies or leaves sends the sign home at once.
class BrutalSignDelivery : public HeroAbilityDelivery {
 public:
  static constexpr float kStrikeDelay = 0.4f;

  ember::Ref<FrameAnimController> frameAnimController;  // optional
  ember::Ref<ember::anim::Skeleton> figure;             // optional: plays "loop", then "strike"

  BrutalSignDelivery();
  ~BrutalSignDelivery() override;

  void SetupSign(EnemyControllerBase* enemy, const BrutalSignData& data);
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void ImpactWithEnemy(EnemyControllerBase* enemy);
  void ReturnToPool() override;
  EnemyControllerBase* Target() const;
  bool IsActive() const { return _isActive; }
  bool IsFinished() const { return _isFinished; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void FixedUpdate() override;
  void OnDestroy() override;
  ember::Task<void> StrikeAfterDelay(ember::Ref<EnemyControllerBase> enemy, std::uint32_t life);

  ember::Ref<EnemyControllerBase> _target;
  std::uint32_t _targetLife = 0;
  std::vector<EnemyType> includedType;
  bool _isActive = false;
  bool _isFinished = false;
  float Duration = 0;
  float HpPercentage = 0;
  float dmg = 0;
  std::unique_ptr<ember::CancellationSource> _cts;

  DESCRIBE(BrutalSignDelivery, HeroAbilityDelivery)
};

// ---- The brutal aura

class BrutalAuraData : public AbilityData {
 public:
  float cooldown = 0;       // seconds, before reductions
  float atkSpdPercent = 0;  // attack speed given, percent
  int numberTargets = 0;    // board cells it reaches
  float duration = 0;       // seconds the quickening lasts
  DESCRIBE(BrutalAuraData, AbilityData, cooldown, atkSpdPercent, numberTargets, duration)
};

class HeroAbilityBrutalAura : public HeroSkillAbility {
 public:
  BrutalAuraData brutalAuraData;
  ember::Ref<ember::anim::Skeleton> casterLook;  // optional: the aura rising from the imp's own cell

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  const char* AnimationName() const override { return "ult"; }
  // Marks the quickening, so a second aura only moves its end.
  static const Guid& BrutalAuraGuid();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(HeroAbilityBrutalAura, HeroSkillAbility)
};

}  // namespace emberwall
