// The lose screen with the run's rewards.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class LevelResult;

// TODO(run-result): declared with neutral answers until it is built.
class CanvasLose : public UICanvas {
 public:
  void SetResult(const LevelResult& result) {}

  DESCRIBE(CanvasLose, UICanvas)
};

}  // namespace emberwall
