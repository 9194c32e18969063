// The heads-up screen of a run: wave, wall, wallet and the in-run buttons around the board. Its
// non-interactive parts let taps through to the board.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(in-run-screens): the gameplay screen's widgets and buttons.
class CanvasGamePlay : public UICanvas {
 public:
  // TODO(in-run-screens): the tutorial's layout of the gameplay screen.
  void SetupForTutorial() {}

  DESCRIBE(CanvasGamePlay, UICanvas)
};

}  // namespace emberwall
