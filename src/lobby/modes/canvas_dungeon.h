// The dungeon hub.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(dungeon): declared until it is built.
class CanvasDungeon : public UICanvas {
  DESCRIBE(CanvasDungeon, UICanvas)
};

}  // namespace emberwall
