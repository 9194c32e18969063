// The abilities of the marsh huntress, chapter 3's elite: she side-steps and looses a burst of arrows, throws
// fire pots that leave the wall burning, shoots several arrows with every normal attack, and once badly hurt
// she fights harder with all three. Each is a component under the enemy's caster; the ability-unlock table
// gives their numbers.
//
// Every volley here reads its shot once (target, damage rounded up, speed, life, arc height), then fires
// ProjectileCount (1, rounded half to even, at least 1) shots ProjectileDelayTime (0.2) seconds apart.
#pragma once

#include <string>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_ability_delivery.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "engine/anim/tween.h"
#include "engine/async/task.h"

namespace emberwall {

// A normal attack on a roll of ChanceActive (0): a sidestep of DashDistance (2) across the lane in DashTime
// (0.4) seconds, away from a near edge, playing "skill1_R" going left and "skill1_L" going right, and at
// its cast a burst of arrows at the wall (arc height fallback 2).
class EnemyAbilityDeadeyeDodge : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_SKILL_L = "skill1_L";
  static constexpr const char* STR_ANIM_SKILL_R = "skill1_R";

  ember::Ease dashCurve = ember::Ease::InOutSine;

  bool CanActivate() override { return InRange() && IsChanceActive(); }
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;
  // One arrow from this ability's pool, as the range attack shoots it.
  void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                       float lifeTime, float arcHeight);
  bool LastDashWentLeft() const { return _isLeft; }

 protected:
  void OnDisable() override;
  ember::Task<> FireBurstAsync();

  bool _isLeft = false;
  ember::Tween _dashTw;
  AbilityLifeTasks _life;

  DESCRIBE(EnemyAbilityDeadeyeDodge, EnemyActiveAbilityBase)
};

// Watches its enemy's hit points: the first time in a life they fall to IndexCount percent of the maximum
// or below (0 or less never), the dodge's volleys come 5 points less often with 3 more arrows, and the fire
// pots and the normal attack each throw one more. Never started by the caster.
class EnemyAbilityDieHard : public EnemyActiveAbilityBase {
 public:
  std::string es1AbilityName = "BS3-ES1";
  std::string es2AbilityName = "BS3-ES2";
  std::string normalAbilityName = "NormalAttack";
  float es1ChanceActiveMinus = 5;
  float es1ProjectileCountAdd = 3;
  float es2ProjectileCountAdd = 1;
  std::string sourceId = "DIE_HARD";

  bool CanActivate() override { return false; }
  void Setup(EnemyControllerBase* enemy) override;
  void TearDown() { _hpSub.Drop(); }
  void CheckDieHard();
  void ApplyDieHardBonus();
  bool IsTriggered() const { return _triggered; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

  HpWatch _hpSub;
  bool _triggered = false;

  DESCRIBE(EnemyAbilityDieHard, EnemyActiveAbilityBase, es1AbilityName, es2AbilityName, normalAbilityName,
           es1ChanceActiveMinus, es1ProjectileCountAdd, es2ProjectileCountAdd, sourceId)
};

// A cooldown throw of fire pots at the wall with "skill2": one pot at its cast, then a volley of
// ProjectileCount more (arc height fallback 3). A pot that reaches the wall leaves a burning patch there,
// which deals DotDmgPercent (0) of the final damage every TickInterval seconds for DotDuration seconds.
class EnemyAbilityFireBomb : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill2";

  bool CanActivate() override { return cooldownTimer <= 0 && InRange(); }
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;
  void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                       float lifeTime, float arcHeight) override;

 protected:
  void OnDisable() override;
  ember::Task<> FireAsync();

  AbilityLifeTasks _life;

  DESCRIBE(EnemyAbilityFireBomb, EnemySkillAbility)
};

// An elite's normal attack: the range attack's arrow, then a volley of ProjectileCount more from the same
// muzzle point (arc height fallback 3).
class EnemyNormalAttack : public EnemyRangeAttackAbility {
 public:
  void OnActivate() override;
  void ClearAbility() override;

 protected:
  void OnDisable() override;
  ember::Task<> OnActiveNormalAsync(ember::Vec2 from);

  AbilityLifeTasks _life;

  DESCRIBE(EnemyNormalAttack, EnemyRangeAttackAbility)
};

// The fire pot: it flies as an enemy shot does and, on the wall, hurts it only through the burning patch it
// leaves there (poolEntry), which it hands its burn.
class FireBombProjectile : public EnemyProjectile {
 public:
  PoolEntry poolEntry;  // the burning patch

  void SetFireBomb(float duration, float damage, float tickInterval);
  // The pot itself deals nothing: its damage is its burn.
  void SetupDamageDealer(int damage) override {}
  void ImpactWithWall(ember::Collider& other) override;
  float BurnDuration() const { return _duration; }
  float BurnDamage() const { return _dmg; }

 protected:
  float _duration = 0;      // seconds of burning
  float _dmg = 0;           // wall damage per tick
  float _tickInterval = 0;  // seconds

  DESCRIBE(FireBombProjectile, EnemyProjectile, poolEntry)
};

// A burning patch on the wall: every `tickInterval` of game time it deals `damage` (truncated) to the wall,
// at most once a frame and never in a frame in which no time passed; after `duration` it goes back to its
// pool.
class FireBombDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  void Setup(float duration, float damage, float tickInterval);
  void DealDamage();
  void ReturnToPool() override;
  bool IsActive() const { return _isActive; }

 protected:
  void Update() override;
  void OnDisable() override { _isActive = false; }

  float _duration = 0;
  float _dmg = 0;
  float _tickInterval = 0;
  float _tickRemaining = 0;  // time gathered since the last tick
  bool _isActive = false;

  DESCRIBE(FireBombDelivery, EnemyAbilityDelivery)
};

}  // namespace emberwall
