// Thror's abilities and what they send (the boss itself is BossRaidThror).
//
// - ThrorNormalAttack: the hammer, "attack" and "attack2" in turn (or, on a roll of ChanceActive, the heavy
//   "skill1" at DamagePercent); one blow's damage is split over the "hit" events of its clip (10 over 3 hits
//   lands as 3, 3 and 4). On foot, each start of the attack adds ATK_SPD percent attack speed for good.
// - ThrorBarrier: on its cooldown, while on the throne, BuffPercent armour for BuffDuration seconds behind
//   a barrier (ThrorBarrierDelivery).
// - ThrorRage: once, below HpPercentage (40) percent of the hit points, the throne falls and Thror climbs
//   out; then his attack range becomes this ability's Range, attack speed +ATK_SPD (300) %, armour +Armor
//   (50) % and damage -DamagePercent (50) %, and he walks to the wall.
// - ThrorUltimate: when his rage is full, on the throne, a volley of ShotCount burning bombs on random
//   points of the wall (ThrorDamageTicDelivery), one per event of "ult_loop". The heroes' hits fill the
//   interruption gauge meanwhile, but the volley is not broken off.
//
// The rage and the ultimate end only through their own clips' callbacks; each ultimate cast carries a
// version, and the callbacks of an earlier or finished cast do nothing.
#pragma once

#include <memory>
#include <string>

#include "battle/enemies/abilities/elite_volley_abilities.h"
#include "battle/enemies/enemy_ability_delivery.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "config/modify_stat_data.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class ThrorNormalAttack : public EnemyNormalAttackAbility {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  // "attack2" after an "attack", else "attack".
  std::string GetAnimName() const;
  void OnStartAbility() override;
  void OnActivate() override;
  void OnEventDamage();
  int HitCount() const { return _hitCount; }
  int DamagePerHit() const { return _damagePerHit; }
  int RemainDamage() const { return _remainDamage; }

 private:
  // The damage `total` split over the "hit" events of `clip` on `figure`.
  void SplitDamage(ember::anim::Skeleton* figure, const std::string& clip, float total);

  int _countAttackHit = 1;
  int _hitCount = 1;
  int _currentHit = 0;
  int _damagePerHit = 0;
  int _remainDamage = 0;
  bool _isCritical = false;
  std::shared_ptr<ModifyStatData> _atkSpeedModifyStat;

  DESCRIBE(ThrorNormalAttack, EnemyNormalAttackAbility)
};

class ThrorBarrier : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill2";

  bool CanActivate() override;
  void OnStartAbility() override;
  void OnActivate() override;

  DESCRIBE(ThrorBarrier, EnemySkillAbility)
};

// The barrier's look: "start", then "loop" for its duration, then "end", after which it goes back to its
// pool. It also ends early when its boss falls.
class ThrorBarrierDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  SkeletonController skeletonController;

  void Setup(float duration);
  void OnStartComplete();
  void PlayEndAnimation();
  void ReturnToPool() override;
  bool IsRunning() const { return _isRunning; }

 protected:
  void Awake() override;
  void Update() override;

  float _duration = 0;
  bool _isRunning = false;
  bool _isEnding = false;

  DESCRIBE(ThrorBarrierDelivery, EnemyAbilityDelivery)
};

class ThrorRage : public EnemyActiveAbilityBase {
 public:
  static constexpr float DefaultAttackRangeAfterRage = 1.0f;
  static constexpr const char* ARMOR_BUFF_ID = "BR4_ARMOR_BUFF";
  static constexpr const char* DMG_DEBUFF_ID = "BR4_DMG_DEBUFF";

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override;
  void OnStartAbility() override;
  // The phases of the frame never advance: the rage ends when Thror has climbed out.
  void UpdateCasting() override {}
  void ClearAbility() override;
  void OnPhaseEvent();
  void OnSpawnEnd();
  float AttackRangeAfterRage() const { return _attackRangeAfterRage; }

 private:
  bool Current(std::uint32_t life) const;

  float _attackRangeAfterRage = DefaultAttackRangeAfterRage;
  std::uint32_t _castLife = 0;  // the boss's life whose rage this is; 0 between casts
  std::shared_ptr<ModifyStatData> _atkSpeedModifyStat, _armor, _reduceDmg;

  DESCRIBE(ThrorRage, EnemyActiveAbilityBase)
};

class ThrorUltimate : public EnemyUltAbility {
 public:
  enum class UltimateState { None = 0, Starting = 1, Channeling = 2, Ending = 3 };
  static constexpr const char* STR_ANIM_NAME_START = "ult_start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_NAME_END = "ult_end";

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override;
  void RefreshRuntimeValues();
  void OnStartAbility() override;
  void UpdateCasting() override {}
  void ClearAbility() override;
  void OnStartAnimationComplete(int version);
  void PlayLoopAnimation(int version);
  void OnLoopEvent(int version);
  void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                       float lifeTime, float arcHeight) override;
  void EndChanneling(int version);
  void CompleteUltimate(int version);
  UltimateState State() const { return _ultimateState; }
  int AttackCount() const { return _attackCount; }
  int CurrentAttackCount() const { return _currentAttackCount; }

 private:
  int _dmg = 0;
  float _flySpeed = 24;
  float _lifeTime = 2;
  float _arcHeight = 2;
  int _attackCount = 1;
  int _currentAttackCount = 0;
  int _castVersion = 0;
  float _duration = 0;
  float _dotDmgMulti = 0;
  int _dotDmg = 0;
  float _tickInterval = 0;
  int _wallPart = 0;
  UltimateState _ultimateState = UltimateState::None;

  DESCRIBE(ThrorUltimate, EnemyUltAbility)
};

// One of the volley's bombs: a fire pot (it flies as an enemy shot of its moveType does, Bezier straight at
// its aim, and hurts the wall only through the burning patch it leaves) that also marks its aim with the
// rocket blast when it bursts.
class ThrorDamageTicDelivery : public FireBombProjectile {
 public:
  void SetAim(ember::Vec2 endPosition) { _targetPosition = endPosition; }
  void ImpactWithWall(ember::Collider& other) override;
  ember::Vec2 Aim() const { return _targetPosition; }

 protected:
  ember::Vec2 _targetPosition{0, 0};

  DESCRIBE(ThrorDamageTicDelivery, FireBombProjectile)
};

}  // namespace emberwall
