// Abilities that raise an area around their caster for a while. The ember priest's sanctum gives up to
// SummonCount (5) allies inside it BuffPercent of armour, and each shows a shield while it holds; the
// treant's grass grows at its feet and heals everyone inside it every TickInterval (1) seconds for
// HealTime (3) seconds, by a share of their maximum hit points that depends on their rank.
#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class ModifyStatData;

class PriestSkillAbility : public EnemySkillAbility {
 public:
  ember::Ref<ember::Node> goFx;  // the area's look, scaled to its Width and Height

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void OnUpdate() override;
  // Ends the area: every ally loses its armour, the look hides and the remaining time is 0.
  void ClearAbility() override;
  void CheckEnemiesInArea();
  void CheckEnemiesOutOfArea();
  void ImpactWithEnemy(EnemyControllerBase& enemy);
  void RemoveImpactFromEnemy(EnemyControllerBase& enemy);

  float DurationRemaining() const { return _durationRemaining; }
  std::size_t AffectedCount() const { return _affectedEnemies.Size(); }
  bool IsAffected(const EnemyControllerBase& enemy) const { return _affectedEnemies.Contains(enemy); }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  AffectedEnemies _affectedEnemies;
  std::shared_ptr<ModifyStatData> _modifyArmor;
  float _durationRemaining = 0;  // seconds
  int _maxAffected = 5;

  DESCRIBE(PriestSkillAbility, EnemySkillAbility)
};

class EnemyAbilityGrassTherapy : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_START = "start";
  static constexpr const char* STR_ANIM_OWNER_START = "skill_start";
  static constexpr const char* STR_ANIM_LOOP = "loop";
  static constexpr const char* STR_ANIM_END = "end";

  ember::Ref<ember::Node> goFx;                // the grass, scaled to the area's Width and Height
  ember::Ref<ember::anim::Skeleton> grassRig;  // optional: the grass's rig, "start", "loop", "end"
  SkeletonController anim;                     // plays grassRig

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;
  void HealAlliesInRange();
  std::vector<EnemyControllerBase*> GetAlliesInRange();
  void HealAlly(EnemyControllerBase* ally, float percent);
  void OnAnimStartComplete();
  void OnAnimEndComplete();

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDisable() override;
  ember::Task<> HealAsync();

  AbilityLifeTasks _life;
  float _tick = 1, _duration = 3, _commonPercent = 15, _elitePercent = 10, _bossPercent = 5;

  DESCRIBE(EnemyAbilityGrassTherapy, EnemySkillAbility)
};

}  // namespace emberwall
