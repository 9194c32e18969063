// The introduction of an enemy met for the first time.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(run-notices): declared with neutral answers until it is built.
class CanvasNewEnemy : public UICanvas {
 public:
  void StopFeedback() {}

  DESCRIBE(CanvasNewEnemy, UICanvas)
};

}  // namespace emberwall
