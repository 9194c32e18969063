// A skill that drops its delivery where the main target stands: a rain of arrows, a thunderbolt, a blast of
// fire. The delivery comes from the pool at that place, gets the hero and the skill's effects, is told where
// to strike and is activated; what it hits, and when, is the delivery's own. Its numbers come from its
// record, which a level-1 unlock gives, as every skill's do.
#pragma once

#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_ability_effect_applier.h"

namespace emberwall {

class AreaStrikeSkillData : public AbilityData {
 public:
  float cooldown = 0;  // seconds, before reductions
  EffectDataList effectDataList;
  DESCRIBE(AreaStrikeSkillData, AbilityData, cooldown, effectDataList)
};

class HeroAreaStrikeSkill : public HeroSkillAbility {
 public:
  AreaStrikeSkillData data;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAreaStrikeSkill, HeroSkillAbility)
};

}  // namespace emberwall
