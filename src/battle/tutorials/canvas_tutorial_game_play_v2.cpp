/*
 * Runs the tutorial overlay: a speech bubble in two mirrored forms, next buttons, a highlight and
 * a pointing hand. Each text passes through ShowText, which starts the typewriter and then locks
 * both next buttons until enough characters are visible or a fallback time has passed. The methods
 * that show the buttons respect that lock, so showing one does not make it clickable early.
 * Disabling the canvas ends the lock and drops the button listeners, so they must be assigned
 * again for the next use.
 */
#include "battle/tutorials/canvas_tutorial_game_play_v2.h"

#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/text_typewriter.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

void PlaceRectAtUiPoint(ember::ui::Rect& rect, ember::Vec2 uiPoint) {
  ember::Node* parent = rect.GetNode().Parent();
  ember::ui::Rect* area = parent ? parent->GetComponent<ember::ui::Rect>() : nullptr;
  if (!area) return;
  // Brings the parent's layout up to date first, as the conversion to local coordinates depends on
  // it. Without a parent rect the target stays where it was.
  area->Rebuild();
  rect.offset = area->UiToLocal(uiPoint);
}

void CanvasTutorialGamePlayV2::ShowTutor(const std::string& dialog, ember::Vec2 position,
                                         const std::string& witch, bool isLeft) {
  ShowTutor(dialog, position, isLeft);
  // An empty name keeps the portrait that is already there.
  if (ember::ui::Image* portrait = (isLeft ? sprWitchLeft : sprWitch).Get(); portrait && !witch.empty())
    portrait->SetSprite(witch);
}

void CanvasTutorialGamePlayV2::ShowTutor(const std::string& dialog, ember::Vec2 position, bool isLeft) {
  if (ember::ui::Rect* tutor = rectTfTutor.Get()) tutor->offset = position;
  SetShown(goTutor, true);
  // One flag picks bubble and typewriter together, so the text always goes to the side that is
  // shown.
  SetShown(isLeft ? goDialogRight : goDialogLeft, false);
  SetShown(isLeft ? goDialogLeft : goDialogRight, true);
  ShowText((isLeft ? textAnimatorPlayerLeft : textAnimatorPlayer).Get(), dialog);
}

void CanvasTutorialGamePlayV2::ShowDialog(const std::string& dialog) {
  // Changes the text only and shows no bubble; the one this typewriter belongs to must already be
  // up.
  ShowText(textAnimatorPlayer.Get(), dialog);
}

void CanvasTutorialGamePlayV2::ShowText(TextTypewriter* player, const std::string& dialog) {
  // The text has to start before the lock, which asks whether the player is typing. With no player
  // the lock is skipped and the buttons are enabled, so the tutorial can go on.
  if (player) player->ShowText(dialog);
  StartNextButtonLock(player);
}

void CanvasTutorialGamePlayV2::EnableTutor(bool enable) { SetShown(goTutor, enable); }

void CanvasTutorialGamePlayV2::ShowButtonNext(bool isFlipped) {
  // Leaves the other form as it is; EnableButtonNext(false) hides both.
  SetShown(isFlipped ? btnNextFlipped : btnNext, true);
  SetShown(isFlipped ? goHintNextFlipped : goHintNext, true);
  SetNextButtonsInteractable(!_isNextButtonLockedByText);
}

void CanvasTutorialGamePlayV2::EnableButtonNext(bool enable) {
  SetShown(btnNext, enable);
  SetShown(btnNextFlipped, enable);
  SetShown(goHintNext, enable);
  SetShown(goHintNextFlipped, enable);
  // Enabling during a lock shows the buttons but keeps them unclickable until the lock ends.
  SetNextButtonsInteractable(enable && !_isNextButtonLockedByText);
}

void CanvasTutorialGamePlayV2::AssignButtonNextListener(ember::Lifetime owner, std::function<void()> action) {
  // Clearing first replaces the old action; otherwise one press would run both.
  ClearButtonNextListeners();
  for (ember::ui::Button* button : {btnNext.Get(), btnNextFlipped.Get()}) {
    if (button) button->onClick.Add(owner, action);
  }
}

void CanvasTutorialGamePlayV2::ClearButtonNextListeners() {
  for (ember::ui::Button* button : {btnNext.Get(), btnNextFlipped.Get()}) {
    if (button) button->onClick.Clear();
  }
}

ember::Vec2 CanvasTutorialGamePlayV2::GetButtonNextPosition(bool isFlipped) const {
  const ember::ui::Button* button = (isFlipped ? btnNextFlipped : btnNext).Get();
  return button ? button->GetNode().WorldPosition() : ember::Vec2(0, 0);
}

void CanvasTutorialGamePlayV2::SkipCurrentDialog() {
  for (TextTypewriter* player : {textAnimatorPlayer.Get(), textAnimatorPlayerLeft.Get()}) {
    // Only a typewriter on screen is completed; the hidden side is left alone.
    if (player && player->GetNode().ActiveInHierarchy()) player->ShowAll();
  }
}

void CanvasTutorialGamePlayV2::EnableHighlight(bool enable) { SetShown(goHighlight, enable); }
void CanvasTutorialGamePlayV2::EnableDimed(bool enable) { SetShown(goDimed, enable); }

void CanvasTutorialGamePlayV2::HighlightObject(ember::Vec2 pos, ETutorialSession phase) {
  SetShown(goHighlight, true);
  ember::ui::Rect* frame = rectTfHighlight.Get();
  if (!frame) return;
  PlaceRectAtUiPoint(*frame, pos);
  const TutorialGamePlayGlobalDataConfigV2* table = GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  const TutorialSpriteHighlightDataConfig* row = table ? table->GetSpriteHighlightBySession(phase) : nullptr;
  // A phase without a row keeps a one-unit hole, as the board's highlight does.
  frame->size = row ? row->size : ember::Vec2(1, 1);
  // Without a row the mask keeps its previous sprite.
  if (ember::ui::Image* mask = imgMask.Get(); mask && row) mask->SetSprite(row->sprite);
}

void CanvasTutorialGamePlayV2::EnableHandPoint(bool enable, ember::Vec2 pos, ember::Vec2 offset,
                                               bool isFlipped) {
  ember::ui::Rect* shown = (isFlipped ? rectTfHandFlipped : rectTfHand).Get();
  ember::ui::Rect* hidden = (isFlipped ? rectTfHand : rectTfHandFlipped).Get();
  if (!enable) {
    if (shown) shown->GetNode().SetActive(false);
    if (hidden) hidden->GetNode().SetActive(false);
    return;
  }
  if (hidden) hidden->GetNode().SetActive(false);
  if (!shown) return;
  // Placed before it is activated, so it does not appear at its old spot. A point of (100, 40)
  // with an offset of (0, -20) puts it at (100, 20).
  PlaceRectAtUiPoint(*shown, pos + offset);
  shown->GetNode().SetActive(true);
}

// ---- The next buttons' lock while a text starts typing

void CanvasTutorialGamePlayV2::StartNextButtonLock(TextTypewriter* player) {
  // Drops the previous text's lock without enabling the buttons, as the code below decides their
  // state.
  StopNextButtonLock(false);
  // A text that is already complete would bring no more characters to count, so it gets no lock.
  if (player && player->IsTyping() && nextButtonEnableAfterCharacters > 0) {
    _remainingCharactersBeforeNextButtonEnable = nextButtonEnableAfterCharacters;
    _isNextButtonLockedByText = true;
    _nextButtonLockTextPlayer = player;
    _characterListener = player->onCharacterVisible.Add(*this, &CanvasTutorialGamePlayV2::OnCharacterVisible);
    SetNextButtonsInteractable(false);
    if (nextButtonUnlockFallbackDelay > 0) {
      // The source also identifies this wait: the fallback compares it with the current one to see
      // whether it still applies.
      _nextButtonUnlockCts = std::make_shared<ember::CancellationSource>();
      UnlockFallbackAsync(_nextButtonUnlockCts).WithCancellation(_nextButtonUnlockCts->Token());
    }
    return;
  }
  SetNextButtonsInteractable(true);
}

void CanvasTutorialGamePlayV2::OnCharacterVisible() {
  // With a setting of 3 the count goes 2, 1, 0, and the third visible character unlocks.
  if (--_remainingCharactersBeforeNextButtonEnable <= 0) StopNextButtonLock(true);
}

ember::Task<> CanvasTutorialGamePlayV2::UnlockFallbackAsync(
    std::shared_ptr<ember::CancellationSource> source) {
  co_await ember::DelayRealtime(nextButtonUnlockFallbackDelay);
  // A different source means that this lock has ended or a newer one has begun, which this timer
  // must not release.
  if (_nextButtonUnlockCts != source) co_return;
  // Emptied first, so that StopNextButtonLock finds no source and does not cancel the very task
  // that is calling it.
  _nextButtonUnlockCts.reset();
  StopNextButtonLock(true);
}

void CanvasTutorialGamePlayV2::StopNextButtonLock(bool unlock) {
  // The listener comes off the player it was added to, so this must happen before the reference is
  // cleared.
  if (TextTypewriter* player = _nextButtonLockTextPlayer.Get())
    player->onCharacterVisible.Remove(_characterListener);
  _nextButtonLockTextPlayer = nullptr;
  _characterListener = {};
  // The move empties the member before Cancel runs, so whatever the cancellation triggers already
  // sees no current wait.
  if (std::shared_ptr<ember::CancellationSource> wait = std::move(_nextButtonUnlockCts)) wait->Cancel();
  _isNextButtonLockedByText = false;
  if (unlock) SetNextButtonsInteractable(true);
}

void CanvasTutorialGamePlayV2::SetNextButtonsInteractable(bool interactable) {
  for (ember::ui::Button* button : {btnNext.Get(), btnNextFlipped.Get()}) {
    if (button) button->SetInteractable(interactable);
  }
}

void CanvasTutorialGamePlayV2::OnDisable() {
  // Ends a lock still in progress, so the buttons are not left unclickable when the canvas is
  // shown again.
  StopNextButtonLock(true);
  ClearButtonNextListeners();
  UICanvas::OnDisable();
}

}  // namespace emberwall
