// The abilities of chapter 4's and chapter 5's elites. The glacier warden charges the wall, smashes it with
// its shield and stuns heroes, raises an armour aura over the enemies near it and goes berserk when badly
// hurt. The ruin sentinel lunges at the wall, calls judgement down on random board cells, shields itself for
// a while and, the first time it falls, gets up again at full hit points. Each is a component under the
// enemy's caster; the ability-unlock table gives their numbers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/abilities/armour_aura_ability.h"
#include "battle/enemies/abilities/elite_abilities.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/data/enum.h"

namespace emberwall {

class ModifyStatData;

EMBER_ENUM(EBerserkState, Normal = 0, Berserk = 1)
EMBER_ENUM(ETargetGroupScope, RowOnly = 0, AllGrid = 1)

// Watches its enemy's hit points: the first time in a life they fall to IndexCount (0) percent of the
// maximum or below, the enemy plays "skill3", loses Armor percent of armour, gains ATK_SPD percent of
// attack speed, its "BS4-C2-ES3" ability cools down 5 s faster and summons 2 more, and its skin turns from
// skinID + "_1" to skinID + "_2". Never started by the caster.
class EnemyAbilityBerserk : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill3";

  std::string eAbilityName = "BS4-C2-ES3";
  float eCoolDown = 5;
  float eSummonCount = 2;
  std::string sourceId = "Berserk";

  bool CanActivate() override { return false; }
  void Setup(EnemyControllerBase* enemy) override;
  void ApplySkin();
  void CheckBerserk();
  void ImpactWithEnemy(EnemyControllerBase& enemy);
  void ApplyRebootBonus();
  void TearDownSubscriptionOnly() { _hpSub.Drop(); }
  std::string GetSkinSuffix() const { return _state == EBerserkState::Berserk ? "_2" : "_1"; }
  bool IsBerserk() const { return _state == EBerserkState::Berserk; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void OnBerserkAnimationComplete();

  HpWatch _hpSub;
  bool _triggered = false;
  EBerserkState _state = EBerserkState::Normal;
  std::uint32_t _life = 0;

  DESCRIBE(EnemyAbilityBerserk, EnemyActiveAbilityBase, eAbilityName, eCoolDown, eSummonCount, sourceId)
};

// A cooldown aura with "skill2": for BuffDuration (0) seconds every living enemy in the area (Width x
// Height), its caster too, gains BuffPercent (0) percent of armour, one more enemy each frame; one that
// leaves the area or dies loses it. Ending the aura, by time or at the caster's death, takes it from all.
class EnemyAbilityByMySide : public EnemyArmourAuraAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill2";

  void OnStartAbility() override;
  // One newcomer a frame.
  void CheckEnemiesInArea() override;

 protected:
  EValueModifyType ArmourKind() const override { return EValueModifyType::Percent; }

  DESCRIBE(EnemyAbilityByMySide, EnemyArmourAuraAbility)
};

// Once a life, when the wall is in Range: "skill1", a rush to the wall's line (the enemy's attack range
// short of it) over Duration (0.4) seconds, and when the channel ends a blow of DamagePercent (100) of the
// final damage. Give the ability a Duration above 0: without one it rushes and deals nothing.
class EnemyAbilityIronCharge : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill1";

  ember::Ease dashCurve = ember::Ease::InOutSine;

  // Keeps the configured Range: the charge starts from further off than the enemy attacks.
  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return !_isActive && InRange(); }
  void OnStartAbility() override;
  void OnActivate() override;
  void OnEndChannel() override;
  void ClearAbility() override;
  bool HasCharged() const { return _isActive; }

 protected:
  void OnDisable() override;

  bool _isActive = false;
  ember::Tween _dashTw;

  DESCRIBE(EnemyAbilityIronCharge, EnemyActiveAbilityBase)
};

// The iron charge that also stuns every hero of board row `row` for BuffDuration (3) seconds as it rushes.
class EnemyAbilityC2IronCharge : public EnemyAbilityIronCharge {
 public:
  int row = 0;

  void OnActivate() override;
  void ApplyStunnedToTargets();

  DESCRIBE(EnemyAbilityC2IronCharge, EnemyAbilityIronCharge, row)
};

// A cooldown melee strike with "ult" that stuns heroes for BuffDuration (3) seconds: every hero of one
// random row of the first `maxRow` (RowOnly), or of SummonCount (5, rounded up; negative: all) random cells
// of the board (AllGrid).
class EnemyAbilityShieldSmash : public EnemyMeleeSkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "ult";

  ETargetGroupScope targetScope = ETargetGroupScope::RowOnly;
  int maxRow = 2;
  bool ignoreLocked = true;

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void ApplyStunnedToTargets();
  bool IsRowOnly() const { return targetScope == ETargetGroupScope::RowOnly; }
  bool IsAllGrid() const { return targetScope == ETargetGroupScope::AllGrid; }

 protected:
  BoardPick _pick;

  DESCRIBE(EnemyAbilityShieldSmash, EnemyMeleeSkillAbility, targetScope, maxRow, ignoreLocked)
};

// A normal attack on a roll of ChanceActive (0): "skill1", a step of DashDistance (2) away from the wall
// and back in DashTime (0.25) seconds each, and after both a blow of DamagePercent (100) of the final damage.
class EnemyAbilityEngage : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill1";

  ember::Ease dashCurve = ember::Ease::InOutSine;

  bool CanActivate() override { return InRange() && IsChanceActive(); }
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;

 protected:
  void OnDisable() override;
  ember::Task<> ActivateAsync();

  ember::Tween _tw;
  AbilityLifeTasks _life;
  ember::Vec2 _startPos{0, 0};

  DESCRIBE(EnemyAbilityEngage, EnemyActiveAbilityBase)
};

// A cooldown judgement with "skill3": SummonCount (5) random board cells, one every ProjectileDelayTime
// (0.15) seconds, show their warning and ProjectileLifeTime (2) + 0.15 seconds later are struck, each hero
// in them getting `applyStatus` for BuffDuration (3) seconds.
class EnemyAbilityJudgement : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill3";

  bool ignoreLocked = true;
  EHeroStatus applyStatus = EHeroStatus::Stunned;

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;

 protected:
  void OnDisable() override;
  ember::Task<> FireAsync();
  ember::Task<> DisableWarningLater(int groupId, float delay);

  BoardPick _pick;
  AbilityLifeTasks _life;

  DESCRIBE(EnemyAbilityJudgement, EnemySkillAbility, ignoreLocked, applyStatus)
};

// Watches its enemy's hit points: the first time in a life they fall to IndexCount (0) percent of the
// maximum or below, the enemy is back at full hit points with Armor percent less armour and DMG and ATK_SPD
// percent more damage and attack speed, and its "BS5-ES1" ability rolls 3 points less often. With 0 it
// gets up from the blow that felled it. Never started by the caster.
class EnemyAbilityReboot : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_SKILL = "ult";

  std::string es3AbilityName = "BS5-ES1";
  float es3CoolDown = 3;
  std::string sourceId = "REBOOT";

  bool CanActivate() override { return false; }
  void Setup(EnemyControllerBase* enemy) override;
  void TearDown(EnemyControllerBase* enemy);
  void CheckReboot();
  void ImpactWithEnemy(EnemyControllerBase& enemy);
  void ApplyRebootBonus();
  void ApplySkin(const std::string& skinName);
  bool IsTriggered() const { return _triggered; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

  HpWatch _hpSub;
  bool _triggered = false;

  DESCRIBE(EnemyAbilityReboot, EnemyActiveAbilityBase, es3AbilityName, es3CoolDown, sourceId)
};

// A cooldown shield with "skill2": BuffPercent (0) percent more armour and the shield icon for BuffDuration
// (0) seconds. While the enemy's ability-active flag is set it does nothing, not even cool down.
class EnemyAbilityVoltguard : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill2";

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void OnUpdate() override;
  void ClearAbility() override;
  bool isLock() const;
  float DurationRemaining() const { return _durationRemaining; }

 protected:
  std::shared_ptr<ModifyStatData> _modifyArmor;
  float _durationRemaining = 0;  // seconds

  DESCRIBE(EnemyAbilityVoltguard, EnemySkillAbility)
};

}  // namespace emberwall
