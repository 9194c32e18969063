// The gameplay screen: slot machine, heads-up and the board's controls.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(run-screen): declared with neutral answers until it is built.
class CanvasGamePlay : public UICanvas {
 public:
  void SetupForTutorial() {}

  DESCRIBE(CanvasGamePlay, UICanvas)
};

}  // namespace emberwall
