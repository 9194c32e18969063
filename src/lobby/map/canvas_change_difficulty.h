// The campaign's difficulties, one entry each with its lock and the mark of the one in play; choosing an
// open one makes it the campaign's difficulty.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "player/user_campaign_data.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

// One row of the list. It holds its own difficulty and the two flags last given to Setup, which
// decide whether a click does anything.
class UIChangeDifficulty : public UIComponent {
 public:
  // Raised with the entry chosen.
  static ember::Event<UIChangeDifficulty*>& OnChangeDifficulty();

  // Described as a field, so each entry can be given its own value; the canvas matches it against
  // the campaign's.
  EDifficulty difficulty = EDifficulty::Normal;
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::Node> goInProgress;
  ember::Ref<ember::ui::Button> btnChooseDifficulty;

  EDifficulty Difficulty() const { return difficulty; }
  void Setup(bool isUnlocked, bool isInProgress);
  void OnClickChooseDifficulty();
  // Clears just the in-play mark and leaves the lock as it is.
  void SetNotInProgress();
  bool IsUnlocked() const { return isUnlocked_; }
  bool IsInProgress() const { return isInProgress_; }

  DESCRIBE(UIChangeDifficulty, UIComponent, difficulty, goLock, goInProgress, btnChooseDifficulty)

 protected:
  void Start() override;

 private:
  // Both flags start false, so an entry ignores clicks until Setup has unlocked it.
  bool isUnlocked_ = false;
  bool isInProgress_ = false;
};

// Owns no difficulty state: the marks live in the entries and the choice in the campaign save.
class CanvasChangeDifficulty : public UICanvas {
 public:
  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::ui::Rect> rectTfContent;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;
  // Null references are skipped, and the order here does not matter, since entries are found by
  // their difficulty.
  std::vector<ember::Ref<UIChangeDifficulty>> uiChangeDifficultyList;

  void OnInit() override;
  void Open() override;
  void SetupDifficultyList();
  void CenterOnInprogressDifficulty(EDifficulty targetDifficulty);
  void OnChangeDifficulty(UIChangeDifficulty* entry);

  DESCRIBE(CanvasChangeDifficulty, UICanvas, scrollRect, rectTfContent, btnClose, btnSubClose,
           uiChangeDifficultyList)
};

}  // namespace emberwall
