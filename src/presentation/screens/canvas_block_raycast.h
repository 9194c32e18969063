// A clear cover over every screen that swallows taps while a flow that must not be interrupted runs (a run
// starting, a scene change after leaving a run, the map's walk). Its template is one full-screen area that
// catches taps and draws nothing.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasBlockRaycast final : public UICanvas {
  DESCRIBE(CanvasBlockRaycast, UICanvas)
};

}  // namespace emberwall
