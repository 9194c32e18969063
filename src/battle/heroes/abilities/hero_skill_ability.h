// A hero's cooldown skill: ready when its timer has run out, it restarts the timer at its cooldown shortened
// by the Pillar artifact and by the hero's cooldown reduction, and plays "skill". Hero skills derive from it
// and spawn their deliveries in OnActivate.
#pragma once

#include "battle/heroes/abilities/hero_active_ability_base.h"

namespace emberwall {

class HeroSkillAbility : public HeroActiveAbilityBase {
 public:
  void AssignAnimation() override;
  bool CanActivate() override { return cooldownTimer <= 0; }
  void Activate() override;
  virtual void OnAnimationAttackComplete();
  // cdBase x (1 - Pillar / 100) x (1 - cooldown reduction / 100); neither factor is clamped here.
  float CalculateFinalCooldown(float cdBase) const;
  void ResetCountdownTimer() { cooldownTimer = CalculateFinalCooldown(cooldown); }
  const char* AnimationName() const override { return "skill"; }

 protected:
  // Registers one more of the hero's clips as this skill's: its event fires the skill and its end ends the
  // cast (a skill played in two clips, one for each hand).
  void AssignClip(const char* clip);
  void RecordChanged(const KeptRecord& kept) override;

  DESCRIBE(HeroSkillAbility, HeroActiveAbilityBase)
};

}  // namespace emberwall
