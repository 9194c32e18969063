// The chapter map.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(chapter-map): declared until it is built.
class CanvasMapping : public UICanvas {
  DESCRIBE(CanvasMapping, UICanvas)
};

}  // namespace emberwall
