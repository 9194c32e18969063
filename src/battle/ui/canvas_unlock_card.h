// The screen that presents the cards a campaign chapter unlocks, shown before its first play.
#pragma once

#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct InGameCardDataConfig;

// TODO(card-screen): the unlock-card screen; until it exists nothing opens and the level starts at once.
class CanvasUnlockCard : public UICanvas {
 public:
  static CanvasUnlockCard* OpenScreen() { return nullptr; }
  // Whether the screen accepts the cards to present.
  bool SetupCards(const std::vector<const InGameCardDataConfig*>& cards) { return false; }

  DESCRIBE(CanvasUnlockCard, UICanvas)
};

}  // namespace emberwall
