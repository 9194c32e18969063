// The lobby's home screen and its tabs.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(lobby-home): declared with neutral answers until it is built.
class CanvasHome : public UICanvas {
  DESCRIBE(CanvasHome, UICanvas)
};

}  // namespace emberwall
