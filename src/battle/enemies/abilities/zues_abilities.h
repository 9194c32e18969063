// Zues's abilities (the boss itself is BossZues), all of lightning.
//
// - ZuesAttackAbility: a melee blow on the wall; on a roll of ChanceActive (10) percent it also releases
//   ProjectileCount orbs that circle the boss clockwise and fly at the wall from three o'clock, each worth
//   half the final damage (ZuesLightningOrbMovement).
// - ZuesSkill1Ability: on its cooldown, ProjectileCount (5) strikes of lightning on distinct board cells with
//   heroes (locked cells skipped), ProjectileDelayTime apart; each stuns the heroes then in its cell for
//   BuffDuration seconds, impactDelay after it lands.
// - ZuesSkill2Ability: once, at or below IndexCount percent of the hit points, the transformation: when its
//   "skill3" clip ends the skin becomes `transformedSkin`, the attack's orbs gain ProjectileCount and the
//   strikes ShotCount, for the rest of the spawn.
// - ZuesSkill3Ability: when the rage is full, "ult": every hero on the board (locked cells too) stunned for
//   BuffDuration seconds and DamagePercent of the final damage on the wall.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "engine/async/task.h"

namespace emberwall {

class CharacterGroup;
class CharacterGroupGrid;

class ZuesAttackAbility : public EnemyMeleeAttackAbility {
 public:
  static constexpr float DEFAULT_LIGHTNING_CHANCE_PERCENT = 10;
  static constexpr float LIGHTNING_DAMAGE_PERCENT = 50;

  float lightningOrbRadius = 4;
  ember::Vec2 lightningOrbCenterOffset{0, 3};
  float lightningOrbitRound = 1;

  void OnActivate() override;
  void SpawnLightningOrbs();
  ember::Vec2 GetLightningOrbSpawnPosition(ember::Vec2 center, float angleDeg) const;
  // How many orbs a release sends: ProjectileCount rounded half to even, at least 1.
  int OrbCount() const;

  DESCRIBE(ZuesAttackAbility, EnemyMeleeAttackAbility, lightningOrbRadius, lightningOrbCenterOffset,
           lightningOrbitRound)
};

// An orb's path: clockwise round the circle of `radius` about center + centerOffset at the shot's speed,
// until it has turned at least `orbitRound` full turns and stands at three o'clock; then straight on towards
// the wall's position at launch, and through it.
class ZuesLightningOrbMovement : public IEnemyShotPath {
 public:
  ZuesLightningOrbMovement(ember::Vec2 center, ember::Vec2 centerOffset, ember::Vec2 targetPosition,
                           float radius, float startAngleDeg, float orbitRound);
  void Move(EnemyProjectile& shot, float dt) override;
  bool IsOrbiting() const { return _isOrbiting; }
  float OrbitAngleTotal() const { return _orbitAngleTotal; }
  ember::Vec2 Direction() const { return _direction; }

  static float NormalizeAngle(float angle);
  // The clockwise turn from `startAngle` (radians, in [0, 2 pi)) to angle 0 that makes at least
  // `minimumOrbitRound` full turns.
  static float GetClockwiseAngleToThreeOClock(float startAngle, float minimumOrbitRound);

 private:
  ember::Vec2 _center, _centerOffset, _targetPosition;
  float _radius = 0.01f;
  float _orbitAngleTotal = 0;
  float _currentAngle = 0;
  float _orbitAngleMoved = 0;
  ember::Vec2 _direction{0, 0};
  bool _isOrbiting = true;
};

class ZuesSkill1Ability : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_RIG = "skill2";
  static constexpr float DEFAULT_COOLDOWN = 15;
  static constexpr float DEFAULT_STUN_DURATION = 3;
  static constexpr float DEFAULT_PROJECTILE_COUNT = 5;
  static constexpr float DEFAULT_PROJECTILE_DELAY = 0.1f;
  static constexpr float DEFAULT_IMPACT_DELAY = 0.2f;

  bool ignoreLocked = true;
  float impactDelay = DEFAULT_IMPACT_DELAY;  // seconds from a strike to its stun

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void OnComplete() override;
  void ClearAbility() override;
  void ResetCooldownTimerWithFallback();
  // Up to `count` distinct cells with heroes (unlocked ones, while ignoreLocked), in id order when all are
  // taken; with none such, random cells of the whole grid.
  std::vector<CharacterGroup*> GetLightningTargets(int count) const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ember::Task<> CastLightningStrikesAsync(ember::CancellationToken token);
  void SpawnLightningStrike(CharacterGroup* cell, ember::CancellationToken token);
  ember::Task<> ApplyStunAfterDelayAsync(int groupId, ember::CancellationToken token);
  void ResetCastCts() { _castCts.EndLife(); }
  void CancelCastCts() { _castCts.EndLife(); }

  ember::Ref<CharacterGroupGrid> _grid;
  AbilityLifeTasks _castCts;  // the running strikes and their stuns
  bool _hasActivated = false;

  DESCRIBE(ZuesSkill1Ability, EnemySkillAbility, ignoreLocked, impactDelay)
};

class ZuesSkill2Ability : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_RIG = "skill3";
  static constexpr const char* DEFAULT_TRANSFORMED_SKIN = "zues2";
  static constexpr const char* TRANSFORM_SOURCE_ID = "ZUES_SKILL_2_TRANSFORM";
  static constexpr float DEFAULT_ATTACK_PROJECTILE_COUNT_ADD = 10;
  static constexpr float DEFAULT_SKILL_1_PROJECTILE_COUNT_ADD = 3;

  std::string transformedSkin = DEFAULT_TRANSFORMED_SKIN;

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override;
  void OnStartAbility() override;
  void OnActivate() override {}
  void OnComplete() override;
  bool IsHpBelowActivationThreshold() const;
  bool HasTransformed() const { return _hasAppliedAttackBonus && _hasAppliedSkill1Bonus; }

 private:
  void OnClipEnd();
  void ApplyTransformedSkin();
  void ApplyAttackProjectileCountBonus();
  void ApplySkill1ProjectileCountBonus();

  bool _hasActivated = false;
  bool _hasCompleted = false;
  bool _hasAppliedAttackBonus = false;
  bool _hasAppliedSkill1Bonus = false;
  std::uint32_t _life = 0;  // the boss's life of the cast

  DESCRIBE(ZuesSkill2Ability, EnemySkillAbility, transformedSkin)
};

class ZuesSkill3Ability : public EnemyUltAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "ult";
  static constexpr float DEFAULT_STUN_DURATION = 3;

  void OnStartAbility() override;
  void OnActivate() override;
  void PlayWallFx();
  void ApplyStunToAllUnits();
  void ApplyDamageToWall();

 private:
  bool _hasActivated = false;

  DESCRIBE(ZuesSkill3Ability, EnemyUltAbility)
};

}  // namespace emberwall
