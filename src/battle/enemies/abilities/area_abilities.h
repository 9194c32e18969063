// Abilities that raise an area around their caster for a while. The ember priest's sanctum gives up to
// SummonCount (5) allies inside it BuffPercent of armour, and each shows a shield while it holds; the
// treant's grass grows at its feet and heals everyone inside it every TickInterval (1) seconds for
// HealTime (3) seconds, by a share of their maximum hit points that depends on their rank.
#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/abilities/armour_aura_ability.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class ModifyStatData;

class PriestSkillAbility : public EnemyArmourAuraAbility {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  // Every newcomer of the frame, up to SummonCount (5) allies at once, each with a shield shown while it
  // holds.
  void CheckEnemiesInArea() override;

 protected:
  EValueModifyType ArmourKind() const override { return EValueModifyType::Flat; }
  void OnAllyLeaves(EnemyControllerBase& ally) override;

  int _maxAffected = 5;

  DESCRIBE(PriestSkillAbility, EnemyArmourAuraAbility)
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
