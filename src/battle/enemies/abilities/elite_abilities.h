// The abilities of the first two elites. The warchief cleaves the wall in melee and stuns a row of the hero
// board, and calls goblins with its war cry; the cinder witch conjures wisps (on a cooldown, and once when
// badly hurt), side-steps across her lane and looses volleys of fire bolts. Each is a component under the
// enemy's caster; the ability-unlock table gives their numbers.
#pragma once

#include <string>

#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/property.h"

namespace emberwall {

// A cooldown strike on the wall in melee: DamagePercent (100) of the final damage, once the wall is in
// range. The hit skips the run rules and sparks at the ability's place.
class EnemyMeleeSkillAbility : public EnemySkillAbility {
 public:
  bool CanActivate() override { return cooldownTimer <= 0 && InRange(); }
  void OnActivate() override;

  DESCRIBE(EnemyMeleeSkillAbility, EnemySkillAbility)
};

// The melee strike that also stuns every hero of one board row for BuffDuration (3) seconds.
class EnemyBetterElderSkillAbility : public EnemyMeleeSkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill";

  int row = 0;  // board row, 0 to 2

  // The row's cells show their warning through the wind-up.
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;
  void ApplyStunnedToTargets();

 protected:
  void OnDisable() override;
  void WarnRow(bool warn);

  DESCRIBE(EnemyBetterElderSkillAbility, EnemyMeleeSkillAbility, row)
};

// Watches its enemy's hit points: the first time they fall to IndexCount (0) percent of the maximum or
// below, it summons one enemy of `summonId` at its enemy's feet after `timeDelay` seconds, wearing the
// summoner's skin. A passive of the template; its set-up arms it again for each life.
class EnemyAbilityCrazyGoose : public EnemyActiveAbilityBase {
 public:
  std::string summonId = "ember_wisp";
  float timeDelay = 0.3f;  // seconds

  void Setup(EnemyControllerBase* enemy) override;
  void TearDown();
  void CheckSummonCrazyGoose();
  void SummonCrazyGoose();
  void ApplySkin(EnemyControllerBase& summoned, const std::string& skinName);
  bool CanActivate() override { return false; }
  bool IsArmed() const { return static_cast<bool>(_hpSub); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  ember::Task<> SummonCrazyGooseDelay(std::uint32_t life);

  ember::ListenerId _hpSub;
  ember::Property<BigNumber>* _watched = nullptr;

  DESCRIBE(EnemyAbilityCrazyGoose, EnemyActiveAbilityBase, summonId, timeDelay)
};

// A cooldown war cry: SummonCount (1, rounded half to even) enemies of `summonId` at the lane's spawn points.
class EnemyAbilityHornHorn : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "ult";

  std::string summonId = "goblin_walker";

  void OnStartAbility() override;
  void OnActivate() override;
  void OnComplete() override;
  void CastAsync();

  DESCRIBE(EnemyAbilityHornHorn, EnemySkillAbility, summonId)
};

// A cooldown sidestep of DashDistance (2) across the lane in DashTime (0.4) seconds, away from a near edge;
// normal attacks wait for it.
class EnemyAbilityItchyFeet : public EnemySkillAbility {
 public:
  ember::Ease dashCurve = ember::Ease::InOutSine;

  void OnStartAbility() override;
  void OnActivate() override {}
  void ClearAbility() override;
  bool LastDashWentLeft() const { return _isLeft; }

 protected:
  void OnDisable() override;

  bool _isLeft = false;
  ember::Tween _dashTw;

  DESCRIBE(EnemyAbilityItchyFeet, EnemySkillAbility)
};

// A normal attack that, on a roll of ChanceActive, shoots one bolt with the "skill" clip at its own pace.
class EnemyAbilityOverBow : public EnemyRangeAttackAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill";

  bool CanActivate() override { return InRange() && IsChanceActive(); }
  void OnStartAbility() override;

  DESCRIBE(EnemyAbilityOverBow, EnemyRangeAttackAbility)
};

// A normal attack that, on a roll of ChanceActive, looses a volley of ProjectileCount (1) bolts: the first
// two ProjectileDelayTime (0.1) seconds apart, the rest together.
class EnemyAbillityOverbow : public EnemyRangeAttackAbility {
 public:
  bool CanActivate() override { return InRange() && IsChanceActive(); }
  void OnActivate() override;
  void ClearAbility() override;

 protected:
  void OnDisable() override;
  ember::Task<> OverbowAsync();

  AbilityLifeTasks _life;

  DESCRIBE(EnemyAbillityOverbow, EnemyRangeAttackAbility)
};

}  // namespace emberwall
