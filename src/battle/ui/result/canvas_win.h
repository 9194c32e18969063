// The win screen with the run's rewards.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class LevelResult;

// TODO(run-result): declared with neutral answers until it is built.
class CanvasWin : public UICanvas {
 public:
  void SetResult(const LevelResult& result) {}

  DESCRIBE(CanvasWin, UICanvas)
};

}  // namespace emberwall
