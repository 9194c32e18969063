// The energy refill pop-up.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(shop): declared until it is built.
class CanvasGetEnergy : public UICanvas {
  DESCRIBE(CanvasGetEnergy, UICanvas)
};

}  // namespace emberwall
