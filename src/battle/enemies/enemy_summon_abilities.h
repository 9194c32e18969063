// The enemies that bring more enemies onto the field. A summoner calls one ally on a cooldown at a random
// point of its own height; a hurt enemy calls its allies once when it falls below a threshold; a golem's
// wreck releases its allies when it dies. Each summon comes from the pool with the summoner's spawn
// modifiers and, for each stat listed in `mofidiStats`, the summoner's share of it (SummonStats).
#pragma once

#include <string>
#include <vector>

#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_skill_ability.h"

namespace emberwall {

class EnemyAbilitySummoning : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_RIG = "skill";

  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;  // moved before each summon
  std::vector<BasicStatModifier> basicStatModifiers;
  std::vector<EStatType> mofidiStats;

  const std::string& SummoningId() const { return summoningId; }
  // Picks the summon's point on the owner's height and plays the horn.
  void OnStartAbility() override;
  void OnActivate() override;
  void SummonDiscipleAsync();
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(EnemyAbilitySummoning, EnemySkillAbility, summoningId, basicStatModifiers, mofidiStats)
};

class EnemyMissingSummonAbility : public EnemyHpThresholdAbility {
 public:
  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;
  std::string strAnimRig = "skill";
  std::vector<BasicStatModifier> basicStatModifiers;
  std::vector<EStatType> mofidiStats;

  const std::string& SummoningId() const { return summoningId; }
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // SummonCount summons while the index stays below it (2.5 gives 3), at random points of the field.
  void OnThreshold() override;

  DESCRIBE(EnemyMissingSummonAbility, EnemyHpThresholdAbility, summoningId, strAnimRig, basicStatModifiers,
           mofidiStats)
};

class EnemyDeathSummonAbility : public EnemyOnDeadAbility {
 public:
  static constexpr const char* STR_ANIM_RIG = "skill";

  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;  // made on the first summon when the template has none
  std::vector<BasicStatModifier> basicStatModifiers;
  std::vector<EStatType> mofidiStats;

  const std::string& SummoningId() const { return summoningId; }
  void Setup(EnemyControllerBase* enemy) override;
  // Once per life: max(1, SummonCount truncated) summons at random points of the field.
  void Summon();
  bool HasSpawned() const { return _hasSpawned; }
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDead() override { Summon(); }
  void EnsureMuzzle();

  bool _hasSpawned = false;

  DESCRIBE(EnemyDeathSummonAbility, EnemyOnDeadAbility, summoningId, basicStatModifiers, mofidiStats)
};

}  // namespace emberwall
