// The blood path screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(blood-path): declared until it is built.
class CanvasBloodPath : public UICanvas {
  DESCRIBE(CanvasBloodPath, UICanvas)
};

}  // namespace emberwall
