/*
 * Runs one slot machine cell and the reel that spins its icon. The cell first stages a result, an
 * icon with its background and outline, without showing it; the reel meanwhile swaps in random
 * icons. ShowFinalResult then stops the reel and reveals the icon, and the result animations
 * reveal the tier colours. The sprite list is indexed by resource, and its entry 0 is the picture
 * of a cleared cell, kept out of the candidates for a miss.
 */
#include "battle/ui/ui_slot_machine_slot.h"

#include <algorithm>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/anim/feedback.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"
#include "foundation/extension_random.h"

namespace emberwall {
namespace {

void SetImage(const ember::Ref<ember::ui::Image>& image, const std::string& sprite) {
  if (ember::ui::Image* found = image.Get()) found->SetSprite(sprite);
}

void PlayNow(const ember::Ref<ember::anim::Feedback>& feedback) {
  if (ember::anim::Feedback* found = feedback.Get()) {
    // Stopped first, so a feedback still running starts over.
    found->Stop();
    found->Play();
  }
}

// A missing feedback counts as 0 seconds, so a caller that waits for it goes straight on.
float DurationOf(const ember::Ref<ember::anim::Feedback>& feedback) {
  ember::anim::Feedback* found = feedback.Get();
  return found ? static_cast<float>(found->Duration()) : 0.0f;
}

}  // namespace

void UISlotMachineSlot::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISlotMachineSlot::imgInnerBg>("imgInnerBg"));
  info.fields.push_back(MakeField<&UISlotMachineSlot::imgIcon>("imgIcon"));
  info.fields.push_back(
      MakeField<&UISlotMachineSlot::spinAnimationController>("spinAnimationController", true));
  info.fields.push_back(MakeField<&UISlotMachineSlot::imgDarken>("imgDarken", /*optional=*/true));
  info.fields.push_back(MakeField<&UISlotMachineSlot::outline>("outline", /*optional=*/true));
}

// The reel sits beside the cell on its node unless the template names another.
void UISlotMachineSlot::Setup() {
  _spriteCount = static_cast<int>(inGameResourceSprites.size());
  if (!spinAnimationController) spinAnimationController = GetNode().GetComponent<SpinAnimationController>();
  // The reel is linked back to this cell only if it names none, so a link set in the template is
  // kept.
  if (SpinAnimationController* reel = spinAnimationController.Get(); reel && !reel->spinMachineSlot)
    reel->spinMachineSlot = this;
}

// Only stores the result; SetNewIconSprite and SetColorTier show it later. An index beyond its
// list gives an empty sprite name instead of reading out of range. The outline takes the tier's
// colour now but stays as visible as it was.
void UISlotMachineSlot::StageResult(EInGameResourceType resource, HeroTier tier) {
  auto icon = static_cast<std::size_t>(resource);
  _resultSprite = icon < inGameResourceSprites.size() ? inGameResourceSprites[icon] : std::string();
  auto bg = static_cast<std::size_t>(tier);
  _resultBackground = bg < listBg.size() ? listBg[bg] : std::string();
  _hasOutline = tier == HeroTier::Epic || tier == HeroTier::Legend;
  if (ember::ui::Graphic* rim = outline.Get(); rim && _hasOutline) {
    rim->color = GlobalDataConfigLoader::Instance<ColorGlobalDataConfig>("ColorGlobalDataConfig")
                     .GetColorByHeroTier(tier);
  }
}

void UISlotMachineSlot::ShowRandomRewardExcept(EInGameResourceType resource, const std::string& duplicated) {
  _hasOutline = false;
  if (inGameResourceSprites.size() < 2) {
    _resultSprite.clear();
    return;
  }
  // Entry 0 is left out, so a resource's icon sits one place lower here than in the full list.
  std::vector<std::string> candidates(inGameResourceSprites.begin() + 1, inGameResourceSprites.end());
  int excluded = static_cast<int>(resource) - 1;
  if (!duplicated.empty()) {
    auto found = std::find(candidates.begin(), candidates.end(), duplicated);
    if (found != candidates.end()) {
      int position = static_cast<int>(found - candidates.begin());
      candidates.erase(found);
      // Removing an icon ahead of the excluded one shifts it down. With five sprites and resource
      // 3, excluded is 2; if the duplicate is sprite 1, position 0 is erased and excluded becomes
      // 1, which is still sprite 3.
      if (position < excluded) --excluded;
    }
  }
  _resultSprite = GetRandomExcept(candidates, excluded);
}

void UISlotMachineSlot::ShowNoRewardExcept(const std::vector<std::string>& avoided) {
  _hasOutline = false;
  std::vector<std::string> candidates;
  for (std::size_t i = 1; i < inGameResourceSprites.size(); ++i) {
    const std::string& icon = inGameResourceSprites[i];
    if (std::find(avoided.begin(), avoided.end(), icon) == avoided.end()) candidates.push_back(icon);
  }
  if (candidates.empty()) {
    // When every icon is to be avoided, a repeat is accepted rather than an empty cell.
    _resultSprite = RandomReelIcon();
    return;
  }
  _resultSprite = GetRandomElement(candidates);
}

const std::string& UISlotMachineSlot::RandomReelIcon() const {
  // Static because the function returns a reference, which must outlive the call even when there
  // is no icon to draw.
  static const std::string kNone;
  if (inGameResourceSprites.size() < 2) return kNone;
  return inGameResourceSprites[static_cast<std::size_t>(
      RandomInt(1, static_cast<int>(inGameResourceSprites.size())))];
}

void UISlotMachineSlot::SetDarken(bool darken) {
  if (ember::Node* overlay = imgDarken.Get()) overlay->SetActive(darken);
}

// Resets what is seen, not what is staged: a result stored before this call can still be revealed.
void UISlotMachineSlot::ClearResultReward() {
  SetDarken(false);
  if (!listBg.empty()) SetImage(imgInnerBg, listBg[0]);
  if (ember::ui::Graphic* rim = outline.Get()) rim->GetNode().SetActive(false);
  if (!inGameResourceSprites.empty()) SetImage(imgIcon, inGameResourceSprites[0]);
}

void UISlotMachineSlot::SetNewIconSprite() { SetImage(imgIcon, _resultSprite); }

void UISlotMachineSlot::SetColorTier() {
  SetImage(imgInnerBg, _resultBackground);
  if (ember::ui::Graphic* rim = outline.Get()) rim->GetNode().SetActive(_hasOutline);
}

void SpinAnimationController::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&SpinAnimationController::spinMachineSlot>("spinMachineSlot", true));
  info.fields.push_back(
      MakeField<&SpinAnimationController::feedbackIconSpinAnim>("feedbackIconSpinAnim", /*optional=*/true));
  info.fields.push_back(MakeField<&SpinAnimationController::feedbackIconSpinResult>("feedbackIconSpinResult",
                                                                                    /*optional=*/true));
  info.fields.push_back(
      MakeField<&SpinAnimationController::feedbackIconScale>("feedbackIconScale", /*optional=*/true));
  info.fields.push_back(
      MakeField<&SpinAnimationController::feedbackSpecialResult>("feedbackSpecialResult", /*optional=*/true));
}

void SpinAnimationController::SpinByCoroutine() {
  // Only one reel routine may run, or two would write the same icon.
  StopReel();
  _coSpin = ember::StartRoutine(*this, StartSpinByCoroutine());
}

void SpinAnimationController::StopReel() {
  // Only a routine that was started and has not finished is cancelled; the handle is then emptied,
  // so repeated calls do nothing.
  if (_coSpin.Valid() && !_coSpin.Done()) _coSpin.Cancel();
  _coSpin = {};
}

ember::Task<void> SpinAnimationController::StartSpinByCoroutine() {
  _isSpinning = true;
  float elapsed = 0;
  if (ember::anim::Feedback* spin = feedbackIconSpinAnim.Get()) spin->Play();
  // Time is counted in steps, not measured: a duration of 1 with a spinSpeed of 0.25 swaps the
  // icon four times. spinSpeed is the pause between icons and must be above zero, as elapsed grows
  // by nothing else.
  while (elapsed < spinDuration) {
    if (UISlotMachineSlot* slot = spinMachineSlot.Get()) {
      if (ember::ui::Image* icon = slot->imgIcon.Get()) icon->SetSprite(slot->RandomReelIcon());
    }
    elapsed += spinSpeed;
    co_await ember::Delay(spinSpeed);
  }
  _isSpinning = false;
}

void SpinAnimationController::ShowFinalResult() {
  if (ember::anim::Feedback* spin = feedbackIconSpinAnim.Get()) spin->Stop();
  // The routine has to end before the result icon is set, or its next swap would cover it. The
  // result must have been staged by then.
  StopReel();
  if (UISlotMachineSlot* slot = spinMachineSlot.Get()) slot->SetNewIconSprite();
  PlayNow(feedbackIconSpinResult);
}

// Meant to follow ShowFinalResult, which leaves background and outline untouched; the tier's look
// arrives here or in PlaySpecialResultAnim.
void SpinAnimationController::PlayResultAnim() {
  PlayNow(feedbackIconScale);
  if (UISlotMachineSlot* slot = spinMachineSlot.Get()) slot->SetColorTier();
}

void SpinAnimationController::PlaySpecialResultAnim() {
  PlayNow(feedbackSpecialResult);
  if (UISlotMachineSlot* slot = spinMachineSlot.Get()) slot->SetColorTier();
}

float SpinAnimationController::SpinResultDuration() const { return DurationOf(feedbackIconSpinResult); }
float SpinAnimationController::SpecialResultDuration() const { return DurationOf(feedbackSpecialResult); }

}  // namespace emberwall
