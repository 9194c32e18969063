// Lothrian's abilities (the boss itself is Lothrian, in lothrian.h), and those of her companions.
//
// - LothrianNormalAttack: her bolt at the wall, the plain ranged attack.
// - LothrianSkill1Ability: on a cooldown, calls ceil(SummonCount) disciples at one random point across the
//   field; each may take BuffPercent of her maximum hit points, ChanceActive percent of her damage,
//   ATK_SPD percent of her attack speed and her move speed, as `mofidiStats` lists.
// - LothrianUltAbility: when her rage is full, the same call with hit points and damage only, each disciple
//   at one of the golem spawn points.
// - LothrianSkill2Ability: on a cooldown, heals every enemy in its area (herself too) by a share of its
//   maximum that depends on its type.
// - LothrianSkill3Ability: once per life, at or below IndexCount percent of her hit points, turns her into
//   her ruined form: its clip, then at the end of the recovery her other abilities' modifiers, the
//   transformed flag and the transformed skin. Author RecoverTime longer than the "skill3" clip: the clip's
//   end sets her own skin again.
//
// Her handmaiden's blows alternate "attack" and "attack2" (LothrianWomenNormalAttack) and her skill blocks
// random board cells (LothrianWomanSkill1Ability). The small runner (LothrianSmallNormalAttack) starts at a
// golem spawn point, runs to the wall on its spawn clip's event and only then attacks.
#pragma once

#include <string>
#include <vector>

#include "battle/enemies/abilities/ability_modifier_data.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "battle/heroes/hero_status_applier.h"
#include "config/modify_stat_data.h"
#include "engine/anim/tween.h"
#include "foundation/big_number.h"

namespace emberwall {

class CharacterGroupGrid;

class LothrianNormalAttack : public EnemyRangeAttackAbility {
  DESCRIBE(LothrianNormalAttack, EnemyRangeAttackAbility)
};

class LothrianSkill1Ability : public EnemySkillAbility {
 public:
  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;  // moved to each cast's point
  std::string STR_ANIM_RIG = "skill1";
  std::vector<EStatType> mofidiStats;
  std::vector<BasicStatModifier> basicStatModifiers;  // kept for authoring, not read

  const std::string& SummoningId() const { return summoningId; }
  void OnStartAbility() override;
  void OnActivate() override { SummonDiscipleAsync(); }
  // Works at once; returns how many disciples came.
  int SummonDiscipleAsync();
  static void ModifyStatDamage(EnemyControllerBase& enemy, const BigNumber& value);
  static void ModifyStartHp(EnemyControllerBase& enemy, const BigNumber& value);
  static void ModifyStatAttackSpeed(EnemyControllerBase& enemy, const BigNumber& value);
  static void ModifyStatMoveSpeed(EnemyControllerBase& enemy, float value);
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(LothrianSkill1Ability, EnemySkillAbility, summoningId, STR_ANIM_RIG, mofidiStats,
           basicStatModifiers)
};

class LothrianUltAbility : public EnemyUltAbility {
 public:
  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;
  std::string STR_ANIM_RIG = "ult";
  std::vector<EStatType> modifyStats;

  void OnStartAbility() override;
  void OnActivate() override { SummonDiscipleAsync(); }
  int SummonDiscipleAsync();
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(LothrianUltAbility, EnemyUltAbility, summoningId, STR_ANIM_RIG, modifyStats)
};

class LothrianSkill2Ability : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_OWNER_START = "skill2";
  ember::Vec2 offset;  // where the heal effect shows, from the healed enemy

  void OnStartAbility() override;
  void OnActivate() override { HealAlliesInRange(); }
  void HealAlliesInRange();
  void HealAlly(EnemyControllerBase& enemy, float percent);

  DESCRIBE(LothrianSkill2Ability, EnemySkillAbility, offset)
};

class LothrianSkill3Ability : public EnemySkillAbility {
 public:
  static constexpr const char* DEFAULT_TRANSFORMED_SKIN = "ruined_king2";
  std::string animName = "skill3";
  std::string transformedSkin = DEFAULT_TRANSFORMED_SKIN;
  std::string sourceId = "Skill3";
  std::vector<AbilityModifierData> abilityModifierDatas;

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override;
  void OnStartAbility() override;
  void OnActivate() override {}
  void OnComplete() override;
  // Current hit points at or below IndexCount percent of the maximum.
  bool IsHpBelowActivationThreshold() const;
  void ApplySkin();
  void ApplyTransformedSkin();
  void CompleteTransform();
  void ApplyModifiers();
  bool Activated() const { return _activated; }

 private:
  bool _activated = false;
  bool _hasCompleted = false;

  DESCRIBE(LothrianSkill3Ability, EnemySkillAbility, animName, transformedSkin, sourceId,
           abilityModifierDatas)
};

// ---- Her companions

class LothrianWomenNormalAttack : public EnemyNormalAttackAbility {
 public:
  void OnStartAbility() override;
  void OnActivate() override;
  void PlayAnimAttack(float timeScale);
  const char* GetAnimName() const { return _countAttackHit == 2 ? "attack2" : "attack"; }
  void AddCountAttack() { _countAttackHit = _countAttackHit >= 2 ? 1 : _countAttackHit + 1; }
  bool GetBoolFlip() const { return _countAttackHit == 2; }
  int CountAttackHit() const { return _countAttackHit; }

 private:
  int _countAttackHit = 0;

  DESCRIBE(LothrianWomenNormalAttack, EnemyNormalAttackAbility)
};

class LothrianWomanSkill1Ability : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill1";
  bool ignoreLocked = true;
  EHeroStatus applyStatus = EHeroStatus::Stunned;

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  // The ids of the board's filled cells (locked ones skipped while ignoreLocked); returns their count.
  int BuildCandidates();
  // Shuffles the first `candidateCount` candidates and copies the first `need` to the picks.
  int PickKFromCandidates_NoAlloc(int need, int candidateCount);
  const std::vector<int>& PickedIds() const { return _pickedIds; }

 private:
  CharacterGroupGrid* _grid = nullptr;
  std::vector<int> _candidateIds;
  std::vector<int> _pickedIds;
  int _pickedCount = 0;

  DESCRIBE(LothrianWomanSkill1Ability, EnemySkillAbility, ignoreLocked, applyStatus)
};

class LothrianSmallNormalAttack : public EnemyMeleeAttackAbility {
 public:
  ember::Ref<ember::Node> tfSummonMuzzle;

  void Setup(EnemyControllerBase* enemy) override;
  void OnActivate() override;
  void ClearAbility() override;
  void SpawnMoveEvent();
  void MoveToWallAsync();
  bool IsMoving() const { return _moving; }
  bool ReachedWall() const { return _reachedWall; }
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDisable() override;

 private:
  ember::Tween _moveTween;
  bool _moving = false;
  bool _reachedWall = false;

  DESCRIBE(LothrianSmallNormalAttack, EnemyMeleeAttackAbility)
};

// On the small runner's body: its spawn clip's event "SpawnMoveEvent" starts the run.
class LothrianSmallAnimationEvent : public CachedBehaviour {
 public:
  ember::Ref<LothrianSmallNormalAttack> normalAttack;  // unset: the one among its parents

  void SpawnMoveEvent();
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

  DESCRIBE(LothrianSmallAnimationEvent, CachedBehaviour)
};

}  // namespace emberwall
