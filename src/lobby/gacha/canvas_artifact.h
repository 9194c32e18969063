// The artifacts.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(artifacts): declared until it is built.
class CanvasArtifact : public UICanvas {
  DESCRIBE(CanvasArtifact, UICanvas)
};

}  // namespace emberwall
