// The lobby tutorials' overlay: the tutor with a speech bubble on the right or the left whose text types
// itself in, one screen-wide next button that stays locked for the first letters of every new text, a
// highlight that dims the lobby around a hole on the control to use, and a pointing hand. The steps place
// each part; with tutor, highlight and next button hidden the overlay takes no taps. While the next button
// takes every tap and nothing is highlighted, the whole lobby is dimmed, so nothing below looks tappable.
#pragma once

#include <functional>
#include <memory>

#include "config/tutorial_rows.h"
#include "engine/async/cancellation.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/text_typewriter.h"

namespace emberwall {

class UtilityFeedback;

class CanvasTutorialMainMenu final : public UICanvas {
 public:
  ember::Ref<ember::Node> goTutor;
  ember::Ref<ember::Node> goDialogRight;
  ember::Ref<ember::Node> goDialogLeft;
  ember::Ref<ember::Node> goHighlight;
  // The plain dim over the whole lobby, for the guide's talk with nothing to point at.
  ember::Ref<ember::Node> goDim;
  ember::Ref<ember::ui::Rect> rectTfTutor;
  ember::Ref<ember::ui::Rect> rectTfHighlight;
  ember::Ref<ember::ui::Rect> rectTfClickable;
  ember::Ref<ember::ui::Rect> rectTfHand;
  ember::Ref<ember::ui::Button> btnNext;
  ember::Ref<TextTypewriter> textAnimatorPlayer;
  ember::Ref<TextTypewriter> textAnimatorPlayerLeft;
  ember::Ref<UtilityFeedback> feedBackTutor;
  ember::Ref<ember::ui::Image> sprWitch;
  ember::Ref<ember::ui::Image> sprWitchLeft;
  // "Tap to continue" in the corner of each bubble, shown with the next button.
  ember::Ref<ember::Node> goNextHint;
  ember::Ref<ember::Node> goNextHintLeft;
  int nextButtonEnableAfterCharacters = 4;
  float nextButtonUnlockFallbackDelay = 0.35f;

  // The tutor at `position` with `dialog` in the left or the right bubble and `witch` as its portrait.
  void ShowTutor(const std::string& dialog, ember::Vec2 position, const std::string& witch, bool isLeft);
  // The tutor at `position` with `dialog` in the right bubble's text; the bubbles stay as they are.
  void ShowTutor(const std::string& dialog, ember::Vec2 position, bool isFlipped);
  // A new text in the right bubble; the tutor stays where it is.
  void ShowDialog(const std::string& dialog);
  void EnableTutor(bool enable);
  void ShowButtonNext();
  void EnableButtonNext(bool enable);
  void SetNextButtonInteractable(bool interactable);
  void AssignNextButtonListener(std::function<void()> action);
  void ClearNextButtonListener();
  void EnableHighlight(bool enable);
  // The hole over the world position `pos`, as large as the table's row for `phase` (1 x 1 without one).
  void HighlightObject(ember::Vec2 pos, ETutorialSession phase);
  void HighlightObject(ember::Vec2 pos, ember::Vec2 size);
  void EnableHandPoint(bool enable, ember::Vec2 pos, ember::Vec2 offset);

  bool IsNextButtonLockedByText() const { return _isNextButtonLockedByText; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasTutorialMainMenu, UICanvas, goTutor, goDialogRight, goDialogLeft, goHighlight, rectTfTutor,
           rectTfHighlight, rectTfClickable, rectTfHand, btnNext, textAnimatorPlayer, textAnimatorPlayerLeft,
           sprWitch, sprWitchLeft, nextButtonEnableAfterCharacters, nextButtonUnlockFallbackDelay)

 protected:
  void OnDisable() override;

 private:
  void RefreshDim();
  void StartNextButtonLock(TextTypewriter* player);
  void StopNextButtonLock(bool unlock);
  void CountVisibleCharacter();
  ember::Task<> UnlockAfterFallback(std::shared_ptr<ember::CancellationSource> source);

  bool _isNextButtonLockedByText = false;
  int _remainingCharactersBeforeNextButtonEnable = 0;
  std::shared_ptr<ember::CancellationSource> _nextButtonUnlockCts;
  ember::Ref<TextTypewriter> _nextButtonLockTextPlayer;
  ember::ListenerId _characterListener;
};

}  // namespace emberwall
