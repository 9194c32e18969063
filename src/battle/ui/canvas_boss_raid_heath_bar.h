// The raid boss's health bar.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(run-screen): declared with neutral answers until it is built.
class CanvasBossRaidHeathBar : public UICanvas {
  DESCRIBE(CanvasBossRaidHeathBar, UICanvas)
};

}  // namespace emberwall
