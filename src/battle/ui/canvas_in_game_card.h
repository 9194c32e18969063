// The card choice screen of a run: three cards of one tier, refreshes, and the picked card's end action.
#pragma once

#include <functional>

namespace emberwall {

// TODO(card-screen): the card choice screen; a picked card's effect hands it the action to run once the
// screen has closed and the game has resumed.
class CanvasInGameCard {
 public:
  static CanvasInGameCard* Find() { return nullptr; }
  void SetOnEndActionSelectedCard(std::function<void()> action) {}
};

}  // namespace emberwall
