// The lobby's resource bar.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(lobby-home): declared with neutral answers until it is built.
class CanvasResource : public UICanvas {
  DESCRIBE(CanvasResource, UICanvas)
};

}  // namespace emberwall
