/*
 * Moves and switches the overlay's parts as the tutorial steps ask, and keeps one running state:
 * the text lock on the next button. A new text goes to a typewriter and then to
 * StartNextButtonLock, which drops the previous lock before it sets its own. That lock ends after
 * enough visible letters or after a real-time delay, whichever comes first, and both ways lead to
 * StopNextButtonLock. EnableButtonNext and EnableHighlight each finish with RefreshDim, because
 * the dim depends on both.
 */
#include "tutorials/canvas_tutorial_main_menu.h"

#include <utility>

#include "config/global_data_config_loader.h"
#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/text_typewriter.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Moves a UI rectangle's origin onto a world position through its offset, which the layout keeps.
void MoveTo(ember::ui::Rect& rect, ember::Vec2 world) {
  // The layout is rebuilt first so that WorldPosition is current; the remaining gap is then added
  // to the offset. With the origin at (3, 1) and a target of (5, 4), the offset grows by (2, 3).
  rect.Rebuild();
  rect.offset = rect.offset + (world - rect.GetNode().WorldPosition());
}

}  // namespace

void CanvasTutorialMainMenu::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasTutorialMainMenu::feedBackTutor>("feedBackTutor", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&CanvasTutorialMainMenu::goDim>("goDim", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasTutorialMainMenu::goNextHint>("goNextHint", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasTutorialMainMenu::goNextHintLeft>("goNextHintLeft", /*optional=*/true));
}

void CanvasTutorialMainMenu::ShowTutor(const std::string& dialog, ember::Vec2 position,
                                       const std::string& witch, bool isLeft) {
  if (rectTfTutor) rectTfTutor->offset = position;
  SetShown(goTutor, true);
  SetShown(goDialogRight, !isLeft);
  SetShown(goDialogLeft, isLeft);
  TextTypewriter* player = (isLeft ? textAnimatorPlayerLeft : textAnimatorPlayer).Get();
  if (player) player->ShowText(dialog);
  // The lock counts letters of the bubble that is typing, so it takes the player picked for this
  // side.
  StartNextButtonLock(player);
  // An empty name keeps the portrait that is already there.
  if (ember::ui::Image* portrait = (isLeft ? sprWitchLeft : sprWitch).Get(); portrait && !witch.empty())
    portrait->SetSprite(witch);
}

void CanvasTutorialMainMenu::ShowTutor(const std::string& dialog, ember::Vec2 position, bool isFlipped) {
  static_cast<void>(isFlipped);  // the short form always writes the right bubble
  if (rectTfTutor) rectTfTutor->offset = position;
  SetShown(goTutor, true);
  if (UtilityFeedback* feedback = feedBackTutor.Get()) {
    feedback->StopFeedback();
    feedback->ResetFeedbacks();
    feedback->PlayFeedbacksInstant();
  }
  ShowDialog(dialog);
}

void CanvasTutorialMainMenu::ShowDialog(const std::string& dialog) {
  TextTypewriter* player = textAnimatorPlayer.Get();
  if (player) player->ShowText(dialog);
  StartNextButtonLock(player);
}

void CanvasTutorialMainMenu::EnableTutor(bool enable) { SetShown(goTutor, enable); }

void CanvasTutorialMainMenu::ShowButtonNext() { EnableButtonNext(true); }

void CanvasTutorialMainMenu::EnableButtonNext(bool enable) {
  if (!btnNext) return;
  btnNext->GetNode().SetActive(enable);
  SetShown(goNextHint, enable);
  SetShown(goNextHintLeft, enable);
  // A button shown while its text still holds the lock stays untappable; StopNextButtonLock
  // switches it on later.
  btnNext->SetInteractable(enable && !_isNextButtonLockedByText);
  RefreshDim();
}

// Leaves the lock flag alone, so a lock that ends afterwards still makes the button interactable.
void CanvasTutorialMainMenu::SetNextButtonInteractable(bool interactable) {
  if (btnNext) btnNext->SetInteractable(interactable);
}

void CanvasTutorialMainMenu::AssignNextButtonListener(std::function<void()> action) {
  if (!btnNext) return;
  // Cleared first, so a step's action replaces the former one instead of running beside it; an
  // empty action leaves the button without a listener.
  btnNext->onClick.Clear();
  if (action) btnNext->onClick.Add(ember::Lifetime(*this), std::move(action));
}

void CanvasTutorialMainMenu::ClearNextButtonListener() {
  if (btnNext) btnNext->onClick.Clear();
}

void CanvasTutorialMainMenu::EnableHighlight(bool enable) {
  SetShown(goHighlight, enable);
  RefreshDim();
}

void CanvasTutorialMainMenu::RefreshDim() {
  const bool catching = btnNext && btnNext->GetNode().ActiveSelf();
  const bool pointing = goHighlight && goHighlight->ActiveSelf();
  SetShown(goDim, catching && !pointing);
}

void CanvasTutorialMainMenu::HighlightObject(ember::Vec2 pos, ETutorialSession phase) {
  // Kept when the loader, the table or the row is missing.
  ember::Vec2 size{1, 1};
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const TutorialMainMenuGlobalDataConfig* config = tables ? tables->TutorialMainMenuConfig() : nullptr;
  if (const TutorialSpriteHighlightDataConfig* row =
          config ? config->GetSpriteHighlightBySession(phase) : nullptr)
    size = row->size;
  HighlightObject(pos, size);
}

void CanvasTutorialMainMenu::HighlightObject(ember::Vec2 pos, ember::Vec2 size) {
  EnableHighlight(true);
  if (rectTfHighlight) MoveTo(*rectTfHighlight, pos);
  // Only the clickable rectangle takes the size; the highlight rectangle is just moved.
  if (rectTfClickable) rectTfClickable->size = size;
}

void CanvasTutorialMainMenu::EnableHandPoint(bool enable, ember::Vec2 pos, ember::Vec2 offset) {
  if (!rectTfHand) return;
  rectTfHand->GetNode().SetActive(true);  // laid out where it stands, so that the move is measured right
  MoveTo(*rectTfHand, pos + offset);
  rectTfHand->GetNode().SetActive(enable);
}

void CanvasTutorialMainMenu::OnDisable() {
  // Unlocks as well, so a screen disabled in mid-text does not come back with a dead button, and
  // the pending delay is cancelled.
  StopNextButtonLock(true);
  UICanvas::OnDisable();
}

void CanvasTutorialMainMenu::StartNextButtonLock(TextTypewriter* player) {
  StopNextButtonLock(false);
  // With no typewriter effect or no letters to wait for, no count would ever end the lock, so the
  // button opens at once.
  if (!player || !player->useTypewriter || nextButtonEnableAfterCharacters <= 0) {
    SetNextButtonInteractable(true);
    return;
  }
  _remainingCharactersBeforeNextButtonEnable = nextButtonEnableAfterCharacters;
  _isNextButtonLockedByText = true;
  _nextButtonLockTextPlayer = player;
  // With a count of 4, the third visible letter leaves 1 and the fourth brings it to 0, which
  // unlocks.
  _characterListener =
      player->onCharacterVisible.Add(ember::Lifetime(*this), [this] { CountVisibleCharacter(); });
  SetNextButtonInteractable(false);
  // Without a positive delay only the letters, a new text or a disabling end the lock.
  if (nextButtonUnlockFallbackDelay <= 0) return;
  if (_nextButtonUnlockCts) _nextButtonUnlockCts->Cancel();
  _nextButtonUnlockCts = std::make_shared<ember::CancellationSource>();
  UnlockAfterFallback(_nextButtonUnlockCts).WithCancellation(_nextButtonUnlockCts->Token());
}

void CanvasTutorialMainMenu::CountVisibleCharacter() {
  if (--_remainingCharactersBeforeNextButtonEnable <= 0) StopNextButtonLock(true);
}

ember::Task<> CanvasTutorialMainMenu::UnlockAfterFallback(std::shared_ptr<ember::CancellationSource> source) {
  co_await ember::DelayRealtime(nextButtonUnlockFallbackDelay);
  // A newer text or a disabling has replaced this wait: its lock is not this wait's to end.
  if (_nextButtonUnlockCts != source) co_return;
  // Let go before the call below, which would otherwise cancel the source of the very wait that is
  // running here.
  _nextButtonUnlockCts.reset();
  StopNextButtonLock(true);
}

// Ends the lock in whichever way it was started. `unlock` is false when a new text follows at
// once, since StartNextButtonLock then sets the button itself.
void CanvasTutorialMainMenu::StopNextButtonLock(bool unlock) {
  // The listener comes off the player it was added to, as the next text may type in the other
  // bubble.
  if (TextTypewriter* player = _nextButtonLockTextPlayer.Get(); player && _characterListener)
    player->onCharacterVisible.Remove(_characterListener);
  _characterListener = {};
  _nextButtonLockTextPlayer = {};
  if (_nextButtonUnlockCts) {
    _nextButtonUnlockCts->Cancel();
    _nextButtonUnlockCts.reset();
  }
  _isNextButtonLockedByText = false;
  if (unlock) SetNextButtonInteractable(true);
}

}  // namespace emberwall
