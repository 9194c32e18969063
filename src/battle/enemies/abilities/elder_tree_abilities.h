// The elder tree's four abilities (the boss itself is BigBossElderTree).
//
// - EnemyElderTreeAttackAbility: a branch blow on the wall, "attack" and "attack2" in turn; it holds back
//   while the root summon's threshold holds or the ultimate is ready.
// - EnemyElderTreeSkill1Ability: on a cooldown, drops SummonCount disciples across the battlefield.
// - EnemyElderTreeSkill2Ability: on a cooldown and only below IndexCount percent of its hit points, the same
//   drop, once for each "hit" event of its clip.
// - EnemyElderTreeSkill3Ability: when its rage is full, stuns the heroes of the kinds that dealt the most
//   damage, then throws ProjectileCount seed pods at the wall and heals HpPercentage of its maximum with
//   each throw (a throw heals whether or not it lands, so keep HpPercentage low).
//
// The attack, skill 1 and the ultimate complete through whichever comes first: the frame's casting phases,
// the end of their clip, or a fallback timer. A cast's callbacks carry the cast's version and are ignored
// once a later cast (or the boss's death) has made it stale.
#pragma once

#include <string>
#include <vector>

#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "battle/heroes/hero_status_applier.h"
#include "config/modify_stat_data.h"
#include "engine/async/task.h"
#include "foundation/big_number.h"

namespace emberwall {

class CharacterGroup;
class EnemyElderTreeSkill2Ability;
class EnemyElderTreeSkill3Ability;

// The three ways one cast of an ability may end, whichever comes first.
class ElderTreeCast {
 public:
  // A new cast: activation and completion open again; returns its version.
  int Begin();
  // Makes every running cast stale (the boss died or went back to its pool).
  void Drop();
  bool IsCurrent(int version) const { return version == castVersion; }
  // True the first time in a cast.
  bool TakeActivation();
  bool TakeCompletion();
  bool HasActivated() const { return hasActivated; }
  bool HasCompleted() const { return hasCompleted; }
  int Version() const { return castVersion; }
  // Plays `clip` once on the owner at `speed`, with the clip's end as a way to complete, and starts the
  // fallback timer.
  void Start(EnemyActiveAbilityBase& ability, const std::string& clip, float speed);
  // The clip's end: the activation when still due, play state None, the completion.
  void CompleteFromAnimation(EnemyActiveAbilityBase& ability, int version);
  AbilityLifeTasks tasks;

 private:
  int castVersion = 0;
  bool hasActivated = false;
  bool hasCompleted = false;
};

// The fallback: after CastTime / scaleTime the activation when still due, then after the rest of
// RecoverTime the completion, unless the cast went stale or completed meanwhile.
ember::Task<> CompleteFallbackAsync(ember::Ref<EnemyActiveAbilityBase> ability, ElderTreeCast* cast,
                                    int version);

class EnemyElderTreeAttackAbility : public EnemyNormalAttackAbility {
 public:
  int countAttackHit = 1;  // 1 or 2: which of "attack" and "attack2" comes next

  void Setup(EnemyControllerBase* enemy) override;
  bool ShouldBlockNormalAttack() const;
  bool CanActivate() override;
  void OnStartAbility() override;
  void OnActivate() override;
  void OnComplete() override;
  void ClearAbility() override;
  const char* GetAnimName() const { return countAttackHit == 2 ? "attack2" : "attack"; }
  // 1 after 2 or more, else one more.
  void AddCountAttack() { countAttackHit = countAttackHit >= 2 ? 1 : countAttackHit + 1; }
  const ElderTreeCast& Cast() const { return cast_; }

 protected:
  void OnDisable() override;

 private:
  ElderTreeCast cast_;
  ember::Ref<EnemyElderTreeSkill2Ability> skill2Ability;
  ember::Ref<EnemyElderTreeSkill3Ability> skill3Ability;

  DESCRIBE(EnemyElderTreeAttackAbility, EnemyNormalAttackAbility, countAttackHit)
};

// The disciples' drop, shared by both summon skills.
struct ElderTreeSummon {
  std::string summoningId;
  std::vector<EStatType> modifyStats;  // Hp: each disciple starts with BuffPercent of the boss's maximum
  // Drops the disciples; without a row for summoningId it warns with `missingRowWarning`, the id and "'.".
  // Returns how many came.
  int SummonDisciple(EnemyActiveAbilityBase& ability, ember::Node* muzzle,
                     const char* missingRowWarning) const;
  static void ModifyStartHp(EnemyControllerBase& enemy, const BigNumber& value);
};

class EnemyElderTreeSkill1Ability : public EnemySkillAbility {
 public:
  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;  // moved to each drop point
  std::string STR_ANIM_RIG = "skill1";
  std::vector<EStatType> modifyStats;

  const std::string& SummoningId() const { return summoningId; }
  void OnStartAbility() override;
  void OnActivate() override;
  void OnComplete() override;
  void ClearAbility() override;
  const ElderTreeCast& Cast() const { return cast_; }
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDisable() override;

 private:
  ElderTreeCast cast_;

  DESCRIBE(EnemyElderTreeSkill1Ability, EnemySkillAbility, summoningId, STR_ANIM_RIG, modifyStats)
};

class EnemyElderTreeSkill2Ability : public EnemySkillAbility {
 public:
  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;
  std::string STR_ANIM_RIG = "skill1";
  std::vector<EStatType> modifyStats;
  int castVersion = 0;

  const std::string& SummoningId() const { return summoningId; }
  // Current hit points strictly below IndexCount percent of the maximum; false without an owner.
  bool IsHpBelowActivationThreshold() const;
  bool CanActivate() override;
  void OnStartAbility() override;
  void OnActivate() override {}
  void ClearAbility() override;
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(EnemyElderTreeSkill2Ability, EnemySkillAbility, summoningId, STR_ANIM_RIG, modifyStats)
};

class EnemyElderTreeSkill3Ability : public EnemyUltAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "ult";
  bool ignoreLocked = true;
  EHeroStatus applyStatus = EHeroStatus::Stunned;

  void OnStartAbility() override;
  void OnActivate() override;
  void OnComplete() override;
  void ClearAbility() override;
  // The hero ids of the SummonCount kinds that dealt the most damage in the run, highest first.
  std::vector<std::string> BuildTopDamageHeroIds() const;
  void ApplyStunToTopDamageHeroes();
  static bool HasTargetHero(const CharacterGroup& cell, const std::vector<std::string>& ids);
  void ApplyStun(const CharacterGroup& cell, const std::vector<std::string>& ids, float duration) const;
  // The throws, each with its heal, ProjectileDelayTime apart.
  ember::Task<> ApplyHeal(ember::CancellationToken token);
  void HealSelf(float percent);
  void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                       float lifeTime, float arcHeight) override;
  const ElderTreeCast& Cast() const { return cast_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ElderTreeCast cast_;
  std::unique_ptr<ember::CancellationSource> cts;

  DESCRIBE(EnemyElderTreeSkill3Ability, EnemyUltAbility, ignoreLocked, applyStatus)
};

}  // namespace emberwall
