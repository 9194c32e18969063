// The boss raid screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(boss-raid): declared until it is built.
class CanvasBossRaid : public UICanvas {
  DESCRIBE(CanvasBossRaid, UICanvas)
};

}  // namespace emberwall
