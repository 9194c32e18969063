// The shop screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(shop): declared with neutral answers until it is built.
class CanvasShop : public UICanvas {
  DESCRIBE(CanvasShop, UICanvas)
};

}  // namespace emberwall
