// The infinity tower screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(infinity-tower): declared until it is built.
class CanvasInfinityTower : public UICanvas {
  DESCRIBE(CanvasInfinityTower, UICanvas)
};

}  // namespace emberwall
