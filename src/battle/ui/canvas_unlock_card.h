// The screen that presents the cards a campaign chapter unlocks, shown before its first play.
#pragma once

#include <vector>

namespace emberwall {

struct InGameCardDataConfig;

// TODO(card-screen): the unlock-card screen; until it exists nothing opens and the level starts at once.
class CanvasUnlockCard {
 public:
  static CanvasUnlockCard* Open() { return nullptr; }
  // Whether the screen accepts the cards to present.
  bool Setup(const std::vector<const InGameCardDataConfig*>& cards) { return false; }
  void Close() {}
};

}  // namespace emberwall
