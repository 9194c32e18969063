// A clear cover over every screen that swallows taps while a flow that must not be interrupted runs (a scene
// change after leaving a run).
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(block-raycast-screen): its full-screen cover; until then it blocks nothing.
class CanvasBlockRaycast final : public UICanvas {
  DESCRIBE(CanvasBlockRaycast, UICanvas)
};

}  // namespace emberwall
