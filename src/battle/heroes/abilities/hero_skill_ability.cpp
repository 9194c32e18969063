/*
 * Gives skills their shared cast cycle and cooldown rules. AssignAnimation ties the clip to the
 * ability, Activate marks the cast, starts the timer and plays the clip, and the clip's completion
 * ends the cast and returns the hero to idle. When an unlock changes a record, RecordChanged
 * brings `cooldown` into line with it.
 */
#include "battle/heroes/abilities/hero_skill_ability.h"

#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/run/in_game_artifact_manager.h"

namespace emberwall {

namespace {
// Registers the kind's clip, points its completion at the ability, and listens to its events.
template <typename Ability>
void AssignKindAnimation(Ability& ability, HeroBase* hero, const char* clip) {
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->RegisterAnimation(clip, nullptr, nullptr);
  ember::Ref<Ability> self(&ability);
  // The clip is registered without callbacks, then its entry gets the completion, which calls the
  // ability only while it still exists.
  if (HeroAnimation* entry = animation->GetAnimation(clip)) {
    entry->onComplete = [self] {
      if (Ability* owner_ability = self.Get()) owner_ability->OnAnimationAttackComplete();
    };
  }
  animation->RegisterListener(clip, &ability);
}
}  // namespace

void HeroSkillAbility::AssignAnimation() { AssignClip("skill"); }

void HeroSkillAbility::AssignClip(const char* clip) { AssignKindAnimation(*this, owner.Get(), clip); }

void HeroSkillAbility::Activate() {
  isCasting = true;
  cooldownTimer = CalculateFinalCooldown(cooldown);
  if (HeroBase* hero = owner.Get()) {
    if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimSkill(1);
  }
}

void HeroSkillAbility::OnAnimationAttackComplete() {
  isCasting = false;
  if (HeroBase* hero = owner.Get()) {
    if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimIdle();
  }
}

void HeroSkillAbility::RecordChanged(const KeptRecord& kept) {
  // A record without a cooldown pointer leaves `cooldown` untouched, and one with `reduced` false
  // is copied as it stands, so 12 stays 12.
  if (kept.cooldown) cooldown = kept.reduced ? CalculateFinalCooldown(*kept.cooldown) : *kept.cooldown;
}

// The artifact's value is a percentage taken off first: a base of 10 with a value of 20 gives 10 *
// (1 - 0.2) = 8, which the hero's stats then adjust. Without stats, 8 is the result.
float HeroSkillAbility::CalculateFinalCooldown(float cdBase) const {
  const float pillar = InGameArtifactManager::Ins().GetArtifactOwnedValue(EArtifactType::Pillar).ToFloat();
  const float reduced = cdBase * (1 - pillar / 100);
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  return stats ? stats->GetFinalCooldown(reduced) : reduced;
}

}  // namespace emberwall
