/*
 * Gives each star slot its look and blinks the slots that preview another star. UIStars::Refresh
 * gets the looks from LayOutStarRow and passes them to UIStar::SetLook, which starts Blink when
 * the hint differs from the current type. Blink and Fade carry the run number they started with; a
 * new look or a disable raises hint_run_, and the older run stops.
 */
#include "presentation/widgets/ui_stars.h"

#include <algorithm>

#include "engine/async/waits.h"

namespace emberwall {

void UIStar::SetLook(const StarSlotLook& look) {
  StopHintTask();
  look_ = look;
  if (!imgIcon) return;
  SetAlpha(1);
  imgIcon->SetSprite(SpriteOf(look.currentType));
  // A slot that is not active gets its sprite but no blink, so Refresh shows a star before it sets
  // the look.
  if (look.currentType == look.hintType || !GetNode().ActiveInHierarchy()) return;
  Blink(hint_run_);
}

void UIStar::StopHintTask() {
  ++hint_run_;
  SetAlpha(1);
}

void UIStar::OnDisable() {
  UIView::OnDisable();
  StopHintTask();
}

const std::string& UIStar::SpriteOf(UIStarType type) const {
  if (type == UIStarType::Enhanced) return spriteEnhanced;
  return type == UIStarType::Normal ? spriteNormal : spriteInactive;
}

void UIStar::SetAlpha(float alpha) {
  if (imgIcon) imgIcon->color.a = alpha;
}

ember::Task<> UIStar::Blink(std::uint32_t run) {
  while (run == hint_run_) {
    for (UIStarType type : {look_.hintType, look_.currentType}) {
      if (run != hint_run_ || !imgIcon) co_return;
      SetAlpha(hintMinAlpha);
      imgIcon->SetSprite(SpriteOf(type));
      co_await Fade(run, hintMinAlpha, 1);
      co_await Fade(run, 1, hintMinAlpha);
    }
  }
}

ember::Task<> UIStar::Fade(std::uint32_t run, float from, float to) {
  if (hintFadeDuration <= 0) {
    SetAlpha(to);
    co_return;
  }
  for (float elapsed = 0; elapsed < hintFadeDuration && run == hint_run_;) {
    // Unscaled time keeps the blink going while game time is slowed or paused.
    elapsed += static_cast<float>(Time().unscaled_delta);
    // Halfway through a fade from 0.35 to 1 the alpha is 0.675; the clamp stops a long frame from
    // overshooting.
    SetAlpha(from + (to - from) * std::clamp(elapsed / hintFadeDuration, 0.0f, 1.0f));
    co_await ember::NextFrame();
  }
  if (run == hint_run_) SetAlpha(to);
}

void UIStars::Refresh() {
  std::vector<StarSlotLook> looks = LayOutStarRow(uiData.currentStar, uiData.maxStar, uiData.hintStar,
                                                  static_cast<int>(goStars.size()), maxStarView);
  for (std::size_t i = 0; i < goStars.size(); ++i) {
    UIStar* star = goStars[i].Get();
    if (!star) continue;
    if (looks[i].visible) {
      star->Show(true);
      star->SetLook(looks[i]);
    } else {
      // Setting a look ends the running blink before the slot is hidden.
      star->SetLook({});
      star->Hide(true);
    }
  }
}

}  // namespace emberwall
