// What the crown missions ask.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(quest-screens): declared until it is built.
class CanvasCrownMissionInfo : public UICanvas {
  DESCRIBE(CanvasCrownMissionInfo, UICanvas)
};

}  // namespace emberwall
