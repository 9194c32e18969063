/*
 * Takes a card from its data row through reveal, pick or lock. Setup comes first: it fills the
 * face, shrinks it to nothing, turns off tapping and makes the effect. OnShow then grows the face,
 * and the caller turns tapping on with SetInteractable. A pick goes through OnChoose, which tells
 * the screen and plays the spring, before the effect is handed to the InGameCardManager.
 */
#include "battle/ui/ui_in_game_card.h"

#include "battle/run/in_game_card_effects.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/ui/canvas_in_game_card.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_card_global_data_config.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/extension_text.h"
#include "presentation/feedback/utility_feedback.h"

namespace emberwall {
namespace {

ember::Ease EaseNamed(const std::string& name, ember::Ease fallback) {
  ember::Ease ease = fallback;
  // An unknown name gives the fallback, whatever ParseEase has left in the local.
  return ember::ParseEase(name, ease) ? ease : fallback;
}

}  // namespace

void UIInGameCard::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIInGameCard;
  info.fields.push_back(MakeField<&C::tfRoot>("tfRoot"));
  info.fields.push_back(MakeField<&C::btnChoose>("btnChoose"));
  info.fields.push_back(MakeField<&C::imgBanner>("imgBanner"));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::imgTitle>("imgTitle"));
  info.fields.push_back(MakeField<&C::txtName>("txtName"));
  info.fields.push_back(MakeField<&C::txtDescription>("txtDescription"));
  info.fields.push_back(MakeField<&C::feedbackHide>("feedbackHide", true));
  info.fields.push_back(MakeField<&C::sgLock>("sgLock", true));
  info.fields.push_back(MakeField<&C::dimed>("dimed", true));
}

void UIInGameCard::Start() {
  CachedBehaviour::Start();
  if (ember::ui::Button* button = btnChoose.Get())
    button->onClick.Add(*this, &UIInGameCard::OnClickChooseCard);
}

void UIInGameCard::OnDisable() {
  KillTweens();
  CachedBehaviour::OnDisable();
}

void UIInGameCard::OnDestroy() {
  KillTweens();
  CachedBehaviour::OnDestroy();
}

// Runs on disable as well as on destroy, so no scaling goes on while the card is switched off.
void UIInGameCard::KillTweens() {
  _showTween.Kill();
  _chooseSequence.Kill();
}

void UIInGameCard::Setup(const InGameCardDataConfig& data) {
  if (ember::Node* lock = sgLock ? &sgLock->GetNode() : nullptr) lock->SetActive(false);
  SetDimed(false);
  _isLocked = false;
  // Only the address is kept, so the row must outlive the card's use of it.
  dataConfig = &data;
  // The face that the last offer's hide switched off comes back, small, for the reveal to grow.
  tfRoot->SetActive(true);
  tfRoot->SetScale({0, 0});
  const auto tier = static_cast<std::size_t>(data.tier);
  // A tier past the end of the list keeps the earlier banner: Mythic is 5 and so needs six
  // entries.
  if (tier < spritesBanner.size()) imgBanner->SetSprite(spritesBanner[tier]);
  imgIcon->SetSprite(data.sprIcon);
  if (const ColorGlobalDataConfig* colors = GlobalDataConfigLoader::Ins().ColorConfig())
    imgTitle->color = colors->GetColorByCardTier(data.tier);
  std::string description = data.GetDescription();
  txtDescription->SetText(description.empty() ? std::string()
                                              : FormatTierDescription(description, data.value));
  txtName->SetText(data.GetName());
  SetInteractable(false);
  _inGameCardEffect = InGameCardEffectFactory::Create(data.type);
  // The factory may give no effect for a type, hence the check.
  if (_inGameCardEffect) _inGameCardEffect->Setup(data);
}

void UIInGameCard::OnShow() {
  // A reveal still running is stopped first, so two tweens never pull at the same scale.
  _showTween.Kill();
  _showTween =
      ember::ScaleTo(*tfRoot, {1, 1}, animShowDuration, EaseNamed(animShowEase, ember::Ease::OutBack))
          .SetRealtime();
}

void UIInGameCard::OnHide() {
  if (UtilityFeedback* feedback = feedbackHide.Get()) feedback->PlayFeedbacksInstant();
}

void UIInGameCard::SetInteractable(bool isInteractable) {
  if (ember::ui::Button* button = btnChoose.Get()) button->SetInteractable(isInteractable);
}

bool UIInGameCard::IsInteractable() const {
  const ember::ui::Button* button = btnChoose.Get();
  return button && button->IsInteractable();
}

void UIInGameCard::SetDimed(bool isDimed) {
  if (ember::Node* node = dimed.Get()) node->SetActive(isDimed);
}

void UIInGameCard::LockCard() {
  // Tapping goes off before the animation begins, so the card cannot be picked while the lock is
  // closing.
  SetInteractable(false);
  _isLocked = true;
  ember::ui::SkeletonGraphic* lock = sgLock.Get();
  // Without a lock graphic, or without a rig in it, there is no animation to wait for and the card
  // dims at once.
  if (!lock) {
    SetDimed(true);
    return;
  }
  lock->GetNode().SetActive(true);
  lock->realtime = true;
  if (!lock->HasRig()) {
    SetDimed(true);
    return;
  }
  lock->Instance().State().ClearTracks();
  // The start animation plays once on track 0 and the loop is queued behind it; ClearTracks before
  // them drops what an earlier lock left playing.
  auto start = lock->Play(STR_LOCK_START, false, 0);
  lock->Instance().State().AddAnimation(0, STR_LOCK_LOOP, true, 0);
  // The callback runs later, so it holds a Ref and checks it rather than trusting a bare pointer
  // to the card.
  ember::Ref<UIInGameCard> self(this);
  if (start) {
    start->on_complete.Add(*this, [self](ember::anim::TrackEntry&) {
      if (UIInGameCard* card = self.Get()) card->SetDimed(true);
    });
  }
}

void UIInGameCard::OnClickChooseCard() {
  // Must precede ActivateCard, so the screen already knows SelectedCard when the effect starts.
  OnChoose();
  InGameCardManager::Ins().ActivateCard(_inGameCardEffect);
  // The tutorial moves on only in its card session, and IsSelectedCard keeps a second pick from
  // completing another step.
  if (TutorialGamePlay1Manager* tutorial = TutorialGamePlay1Manager::Find();
      tutorial && !tutorial->IsCompleted() && tutorial->IsOnSession(ETutorialSession::Card) &&
      !tutorial->IsSelectedCard) {
    tutorial->IsSelectedCard = true;
    tutorial->CompleteCurrentStep();
  }
}

void UIInGameCard::OnChoose() {
  if (CanvasInGameCard* screen = CanvasInGameCard::Find()) {
    screen->SetActionHide(false);
    screen->PlayPickSound();
    screen->SelectedCard = this;
    screen->PlayAnimationPickCard();
    screen->DisableOtherCardsAsync();
    screen->ChangeRefreshButtonState(false);
  }
  _chooseSequence.Kill();
  // The spring is bound to the face node that it scales. With the default values it goes from 1 to
  // 1.12 and back in two legs of 0.12 seconds, 0.24 in all.
  ember::Sequence pick{ember::Lifetime(*tfRoot)};
  ember::Ease ease = EaseNamed(animChooseEase, ember::Ease::OutQuad);
  pick.Append(ember::ScaleTo(*tfRoot, {scaleUpAmount, scaleUpAmount}, animChooseDuration, ease));
  pick.Append(ember::ScaleTo(*tfRoot, {1, 1}, animChooseDuration, ease));
  _chooseSequence = pick.AsTween();
  // Runs on real time, like the reveal, so a stopped run does not freeze it.
  _chooseSequence.SetRealtime();
}

}  // namespace emberwall
