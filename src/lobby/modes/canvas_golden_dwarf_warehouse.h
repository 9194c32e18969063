// The golden dwarf warehouse's gate screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(dungeon-gates): declared with neutral answers until it is built.
class CanvasGoldenDwarfWarehouse : public UICanvas {
  DESCRIBE(CanvasGoldenDwarfWarehouse, UICanvas)
};

}  // namespace emberwall
