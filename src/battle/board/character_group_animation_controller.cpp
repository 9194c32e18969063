/*
 * Shows a cell's effect overlays and dresses some of them in the skin of a hero tier. Start
 * registers the listeners that hide the one-shot overlays when a clip completes; the play methods
 * then only need to show an overlay and start its clip. The merge overlay and the warning have no
 * such listener and stay until switched off. Each overlay is optional, and a missing one is
 * skipped.
 */
#include "battle/board/character_group_animation_controller.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Hides the overlay when its own clip ends: a clip of a later play on it replaces the listener's target.
void HideOnComplete(ember::anim::Skeleton& skeleton, ember::Component& owner,
                    std::initializer_list<ember::Ref<ember::anim::Skeleton>> hide) {
  // Without a rig there is no animation state to listen to, so such an overlay is not hidden
  // automatically.
  if (!skeleton.HasRig()) return;
  // Copied into a vector that the listener captures by value, because the initializer list's
  // storage does not outlive this call.
  std::vector<ember::Ref<ember::anim::Skeleton>> targets(hide);
  skeleton.State().on_complete.Add(owner, [targets](ember::anim::TrackEntry&) {
    for (const auto& target : targets) SetShown(target, false);
  });
}

}  // namespace

void CharacterGroupAnimationController::DescribeMore(ember::TypeInfo& info) {
  using C = CharacterGroupAnimationController;
  info.fields.push_back(ember::detail::MakeField<&C::saSummonBack>("saSummonBack", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&C::saSummonFront>("saSummonFront", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&C::saCardBuff>("saCardBuff", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&C::saBrutalAuraBuff>("saBrutalAuraBuff", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&C::saMerge>("saMerge", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&C::goWarning>("goWarning", /*optional=*/true));
}

// Any tier without a case of its own, Common included, gets the common skin.
const char* CharacterGroupAnimationController::SkinOf(HeroTier tier) {
  switch (tier) {
    case HeroTier::Rare: return "rare";
    case HeroTier::Epic: return "epic";
    case HeroTier::Legend: return "legend";
    case HeroTier::Mythic: return "mythic";
    default: return "common";
  }
}

void CharacterGroupAnimationController::Start() {
  // The back overlay hides both halves of the summon effect. The front one has no listener, which
  // works because PlayAnimation starts the same clip on both.
  if (saSummonBack) HideOnComplete(*saSummonBack, *this, {saSummonBack, saSummonFront});
  if (saCardBuff) HideOnComplete(*saCardBuff, *this, {saCardBuff});
  if (saBrutalAuraBuff) HideOnComplete(*saBrutalAuraBuff, *this, {saBrutalAuraBuff});
}

void CharacterGroupAnimationController::SetOrderLayer(int orderBack, int orderFront) {
  // Back overlays are drawn behind the cell's heroes and front ones over them, given the orders
  // that CharacterGroup::Setup passes. The warning node takes no order from here.
  if (saSummonBack) saSummonBack->order = orderBack;
  if (saMerge) saMerge->order = orderBack;
  if (saSummonFront) saSummonFront->order = orderFront;
  if (saCardBuff) saCardBuff->order = orderFront;
  if (saBrutalAuraBuff) saBrutalAuraBuff->order = orderFront;
}

void CharacterGroupAnimationController::SetSkin(HeroTier tier) { skin_name_ = SkinOf(tier); }

void CharacterGroupAnimationController::ApplySkin(ember::anim::Skeleton& skeleton) const {
  if (!skeleton.HasRig()) return;
  // The skin is set first, so the reset to the setup pose runs with the new skin in place.
  skeleton.SetSkin(skin_name_);
  skeleton.SetToSetupPose();
}

void CharacterGroupAnimationController::PlayAnimation(ECgAnimationType type, HeroTier tier) {
  // Stores the name that ApplySkin reads, so it has to run before the loop below.
  SetSkin(tier);
  for (const auto* overlay : {&saSummonBack, &saSummonFront}) {
    if (!*overlay) continue;
    ApplySkin(**overlay);
    SetShown(*overlay, true);
  }
  const char* clip = type == ECgAnimationType::Summon    ? STR_ANIM_SUMMON
                     : type == ECgAnimationType::LevelUp ? STR_ANIM_LEVEL_UP
                                                         : nullptr;
  if (!clip) return;
  for (const auto* overlay : {&saSummonBack, &saSummonFront}) {
    if (*overlay && (*overlay)->HasRig()) (*overlay)->Play(clip, false, 0);
  }
}

void CharacterGroupAnimationController::PlayAnimationBuff(HeroTier tier) {
  // The skin name is shared by the summon and buff overlays, and is updated even when the buff
  // overlay is missing.
  SetSkin(tier);
  if (!saCardBuff) return;
  ApplySkin(*saCardBuff);
  SetShown(saCardBuff, true);
  if (saCardBuff->HasRig()) saCardBuff->Play("buff", false, 0);
}

// Takes no tier and applies no skin, so this overlay keeps whatever skin it already has.
void CharacterGroupAnimationController::PlayAnimationBrutalAura() {
  if (!saBrutalAuraBuff) return;
  SetShown(saBrutalAuraBuff, true);
  if (saBrutalAuraBuff->HasRig()) saBrutalAuraBuff->Play("buff_speed", false, 0);
}

// CharacterGroup switches this after each layout of an occupied cell, according to whether its
// heroes can merge.
void CharacterGroupAnimationController::EnableSkeletonAnimationMerge(bool enable) {
  SetShown(saMerge, enable);
}

void CharacterGroupAnimationController::EnableAnimationWarning(bool enable) {
  if (goWarning) goWarning->SetActive(enable);
}

}  // namespace emberwall
