// A hero's mana ultimate: ready when the mana bar is full (current mana >= the hero's mana, not the reduced
// cost), it empties the bar, plays "ult" with the cast overlay, and after the clip grants the artifact
// rewards for an ultimate: mana back (Bottle) and wall hit points (Medal). Only Legend and Mythic heroes
// have mana. HeroUltimateAbility is the bare mana-gated kind with no behaviour of its own.
#pragma once

#include "battle/heroes/abilities/hero_active_ability_base.h"

namespace emberwall {

class HeroUltAbility : public HeroActiveAbilityBase {
 public:
  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override;
  void Activate() override;
  virtual void OnAnimationAttackComplete();
  const char* AnimationName() const override { return "ult"; }
  float IncreasedDamageByArtifact() const { return _increasedDamageByArtifact; }

 protected:
  // What the artifacts give for a finished ultimate: mana back (Bottle) and wall hit points (Medal).
  void GrantArtifactRewards();

  float _increasedDamageByArtifact = 0;  // Urn / 100: the fraction ultimates that use it add to their damage
  float _restoreMpByArtifact = 0;        // Bottle: percent of the mana bar given back
  float _restoreHpByArtifact = 0;        // Medal: percent of the wall's maximum restored

  DESCRIBE(HeroUltAbility, HeroActiveAbilityBase)
};

class HeroUltimateAbility : public HeroActiveAbilityBase {
 public:
  bool CanActivate() override;
  DESCRIBE(HeroUltimateAbility, HeroActiveAbilityBase)
};

}  // namespace emberwall
