// Passives that act once their enemy comes within RangeIncrease of the wall's line. The kobold driller
// digs in, tunnels unseen and bursts out at its attack range; the ember wisp rushes the last stretch; the
// kobold shieldbearer rams the wall with its door shield once on arrival and then braces, slower and
// weaker, while it stays there.
#pragma once

#include <memory>

#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "engine/async/task.h"

namespace emberwall {

class ModifyStatData;

// RangeIncrease (fallback) >= |owner y - target y|.
bool WithinWallApproach(const EnemyActiveAbilityBase& ability, float fallback);

class DrillerAttackAbility : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* ANIM_START = "skill_start";
  static constexpr const char* ANIM_END = "skill_end";

  float _abilityExcuteDelay = 3;  // seconds underground before the run

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return false; }
  void OnUpdate() override;
  // Stops the run of this life: a driller killed underground leaves nothing running for the next enemy.
  void ClearAbility() override;
  void ResetState();
  void Cleanup();
  float AbilityRange() const;
  bool IsExecutingSkill() const { return _isExecutingSkill; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  ember::Task<> ExecuteSkillAsync();

  bool _isExecutingSkill = false;
  bool _isApplied = false;
  AbilityLifeTasks _life;

  DESCRIBE(DrillerAttackAbility, EnemyActiveAbilityBase, _abilityExcuteDelay)
};

// MoveSpeed (200) percent faster within RangeIncrease (1) of the wall.
class W16PassiveAbility : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_OWNER_START = "skill_start";
  static constexpr const char* SPEED_BUFF_ID = "W16_MS_IN_RANGE";

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return false; }
  void OnUpdate() override;
  bool IsApplied() const { return _isApplied; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemoveSpeedBuff();

  bool _isApplied = false;
  bool _isExecutingSkill = false;
  std::shared_ptr<ModifyStatData> _spd;

  DESCRIBE(W16PassiveAbility, EnemyActiveAbilityBase)
};

// On each entry within RangeIncrease (1): one wall hit of the final damage, then MoveSpeed (50) percent
// slower and DamagePercent (50) percent weaker until it leaves.
class W17PassiveAbility : public EnemyActiveAbilityBase {
 public:
  static constexpr const char* STR_ANIM_OWNER_END = "skill_end";
  static constexpr const char* SPEED_DEBUFF_ID = "W17_SLOW";
  static constexpr const char* DMG_DEBUFF_ID = "W17_DMG";

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return false; }
  void OnUpdate() override;
  void ClearDebuff();
  void DealDamageWithBaseDmg();
  void ResetState();
  bool IsApplied() const { return _isApplied; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool _isApplied = false;
  std::shared_ptr<ModifyStatData> _slowSpd, _reduceDmg;

  DESCRIBE(W17PassiveAbility, EnemyActiveAbilityBase)
};

}  // namespace emberwall
