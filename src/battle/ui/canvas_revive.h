// The revive offer after the wall falls.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct ReviveOption;

// TODO(run-revive): declared with neutral answers until it is built.
class CanvasRevive : public UICanvas {
 public:
  void ShowOption(const ReviveOption& option) {}

  DESCRIBE(CanvasRevive, UICanvas)
};

}  // namespace emberwall
