// The legion: the heroes and their upgrades.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(legion): declared until it is built.
class CanvasLegion : public UICanvas {
  DESCRIBE(CanvasLegion, UICanvas)
};

}  // namespace emberwall
