// The gameplay tutorials' overlay: the guide with a speech bubble on the right or the left, its text typed
// letter by letter, a screen-wide next button for each bubble that unlocks once the first letters show, a
// dimming layer, a highlight that blocks every tap outside its hole, and a pointing hand (normal or
// mirrored). Steps set it up through GetUI before opening it, so opening resets nothing; closing or hiding
// it drops the next buttons' listeners, so a step assigns its listener again after every reopening.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/tutorial_rows.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/text_typewriter.h"

namespace emberwall {

// Moves `rect` (anchored at its parent's centre) so that its origin lies on the UI point.
void PlaceRectAtUiPoint(ember::ui::Rect& rect, ember::Vec2 uiPoint);

class CanvasTutorialGamePlayV2 : public UICanvas {
 public:
  ember::Ref<ember::Node> goTutor;
  ember::Ref<ember::Node> goDialogRight;
  ember::Ref<ember::Node> goDialogLeft;
  ember::Ref<ember::Node> goHighlight;
  ember::Ref<ember::Node> goDimed;
  ember::Ref<ember::ui::Rect> rectTfTutor;
  ember::Ref<ember::ui::Rect> rectTfHand;
  ember::Ref<ember::ui::Rect> rectTfHandFlipped;
  ember::Ref<ember::ui::Rect> rectTfHighlight;
  ember::Ref<ember::ui::Image> imgMask;
  ember::Ref<ember::ui::Button> btnNext;
  ember::Ref<ember::ui::Button> btnNextFlipped;
  ember::Ref<ember::Node> goHintNext;             // "tap to continue" in the right bubble, shown with btnNext
  ember::Ref<ember::Node> goHintNextFlipped;      // the same in the left bubble, with btnNextFlipped
  ember::Ref<TextTypewriter> textAnimatorPlayer;  // the right bubble's text
  ember::Ref<TextTypewriter> textAnimatorPlayerLeft;  // the left bubble's text
  ember::Ref<ember::ui::Image> sprWitch;
  ember::Ref<ember::ui::Image> sprWitchLeft;
  int nextButtonEnableAfterCharacters = 4;
  float nextButtonUnlockFallbackDelay = 0.35f;  // real seconds

  // The guide at `position` (anchored) with `dialog` in the left or the right bubble and, when given, the
  // portrait sprite `witch`.
  void ShowTutor(const std::string& dialog, ember::Vec2 position, const std::string& witch, bool isLeft);
  void ShowTutor(const std::string& dialog, ember::Vec2 position, bool isLeft);
  // A new text in the right bubble; bubbles and guide stay as they are.
  void ShowDialog(const std::string& dialog);
  void EnableTutor(bool enable);
  // Shows one next button; a button stays locked while its text's first letters type.
  void ShowButtonNext(bool isFlipped);
  void EnableButtonNext(bool enable);
  // Replaces every listener of both next buttons by `action`, kept while `owner` lives.
  void AssignButtonNextListener(ember::Lifetime owner, std::function<void()> action);
  void ClearButtonNextListeners();
  ember::Vec2 GetButtonNextPosition(bool isFlipped) const;
  // Every bubble text still typing shows whole.
  void SkipCurrentDialog();
  void EnableHighlight(bool enable);
  void EnableDimed(bool enable);
  // The highlight over the UI point `pos`, with the mask and size of the phase's row.
  void HighlightObject(ember::Vec2 pos, ETutorialSession phase);
  // The normal or the mirrored hand at `pos + offset`; disabling hides both where they stand.
  void EnableHandPoint(bool enable, ember::Vec2 pos, ember::Vec2 offset, bool isFlipped);

  bool IsNextButtonLockedByText() const { return _isNextButtonLockedByText; }

  DESCRIBE(CanvasTutorialGamePlayV2, UICanvas, goTutor, goDialogRight, goDialogLeft, goHighlight, goDimed,
           rectTfTutor, rectTfHand, rectTfHandFlipped, rectTfHighlight, imgMask, btnNext, btnNextFlipped,
           goHintNext, goHintNextFlipped, textAnimatorPlayer, textAnimatorPlayerLeft, sprWitch, sprWitchLeft,
           nextButtonEnableAfterCharacters, nextButtonUnlockFallbackDelay)

 protected:
  void OnDisable() override;

 private:
  void ShowText(TextTypewriter* player, const std::string& dialog);
  void StartNextButtonLock(TextTypewriter* player);
  void StopNextButtonLock(bool unlock);
  void SetNextButtonsInteractable(bool interactable);
  void OnCharacterVisible();
  ember::Task<> UnlockFallbackAsync(std::shared_ptr<ember::CancellationSource> source);

  bool _isNextButtonLockedByText = false;
  int _remainingCharactersBeforeNextButtonEnable = 0;
  std::shared_ptr<ember::CancellationSource> _nextButtonUnlockCts;
  ember::Ref<TextTypewriter> _nextButtonLockTextPlayer;
  ember::ListenerId _characterListener;
};

}  // namespace emberwall
