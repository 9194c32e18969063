// A clear cover over the whole lobby that takes every tap while a flow runs (a run starting, the map's walk).
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasBlockRaycast : public UICanvas {
  DESCRIBE(CanvasBlockRaycast, UICanvas)
};

}  // namespace emberwall
