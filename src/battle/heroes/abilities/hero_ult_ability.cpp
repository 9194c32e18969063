/*
 * Setup stores the owner before it calls AssignAnimation, which reaches the animation controller
 * through it. Activate starts the clips and takes the mana, then control leaves until the "ult"
 * clip ends and calls OnAnimationAttackComplete, which ends the cast, pays the artifact rewards
 * and puts the hero back to idle. A missing hero, controller or stat modifier skips the steps that
 * need it.
 */
#include "battle/heroes/abilities/hero_ult_ability.h"

#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"

namespace emberwall {

void HeroUltAbility::Setup(HeroBase* hero) {
  owner = hero;
  AssignAnimation();
  const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
  // An owned value of 25 becomes 0.25 here, while the two restore values below stay in percent
  // points. Setup reads them once, so a later change of an artifact does not reach them until
  // Setup runs again.
  _increasedDamageByArtifact = artifacts.GetArtifactOwnedValue(EArtifactType::Urn).ToFloat() / 100;
  _restoreMpByArtifact = artifacts.GetArtifactOwnedValue(EArtifactType::Bottle).ToFloat();
  _restoreHpByArtifact = artifacts.GetArtifactOwnedValue(EArtifactType::Medal).ToFloat();
}

void HeroUltAbility::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->RegisterAnimation("ult", nullptr, nullptr);
  ember::Ref<HeroUltAbility> self(this);
  if (HeroAnimation* entry = animation->GetAnimation("ult")) {
    // The callback goes through a Ref and tests it, so a clip that ends after the ability is gone
    // calls nothing.
    entry->onComplete = [self] {
      if (HeroUltAbility* ability = self.Get()) ability->OnAnimationAttackComplete();
    };
  }
  animation->RegisterListener("ult", this);
}

bool HeroUltAbility::CanActivate() {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  return stats && stats->CanActivateUltimate();
}

void HeroUltAbility::Activate() {
  isCasting = true;
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (HeroAnimationController* animation = hero->AnimationController()) {
    animation->PlayAnimUltimate();
    animation->PlayAnimCastUltimate();
  }
  // The mana goes at the start of the cast; taken at the clip's end, it could swallow the share
  // that GrantArtifactRewards gives back there.
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ConsumeMp();
}

void HeroUltAbility::OnAnimationAttackComplete() {
  isCasting = false;
  HeroBase* hero = owner.Get();
  if (!hero) return;
  GrantArtifactRewards();
  if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimIdle();
}

void HeroUltAbility::GrantArtifactRewards() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (HeroBasicStatModifier* stats = hero->StatModifier(); stats && _restoreMpByArtifact > 0) {
    stats->AddPercentageMp(_restoreMpByArtifact);
  }
  if (_restoreHpByArtifact > 0) {
    if (PlayerWallAbilityController* wall = CurrentWallAbilities())
      wall->RestoreHpPercent(_restoreHpByArtifact);
  }
}

bool HeroUltimateAbility::CanActivate() {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  return stats && stats->CanActivateUltimate();
}

}  // namespace emberwall
