// The rewards for crowns collected.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(quest-screens): declared until it is built.
class CanvasCrownMissionReward : public UICanvas {
  DESCRIBE(CanvasCrownMissionReward, UICanvas)
};

}  // namespace emberwall
