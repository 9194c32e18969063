// The fortress wall and its talents.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(fortress-wall): declared until it is built.
class CanvasFortressWall : public UICanvas {
  DESCRIBE(CanvasFortressWall, UICanvas)
};

}  // namespace emberwall
