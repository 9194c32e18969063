// The card choice screen of a run: three cards of one tier, refreshes, and the picked card's end action.
#pragma once

#include <functional>
#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct InGameCardDataConfig;

// TODO(card-screen): the card choice; until then an offer is dropped, and a picked card's effect hands it the
// action to run once the screen has closed and the game has resumed.
class CanvasInGameCard final : public UICanvas {
 public:
  static CanvasInGameCard* Find() { return nullptr; }
  void SetupCards(const std::vector<const InGameCardDataConfig*>&) {}
  void SetOnEndActionSelectedCard(std::function<void()> action) {}

  DESCRIBE(CanvasInGameCard, UICanvas)
};

}  // namespace emberwall
