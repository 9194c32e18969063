// The enemy codex.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(quest-screens): declared until it is built.
class CanvasEnemyCodexNew : public UICanvas {
  DESCRIBE(CanvasEnemyCodexNew, UICanvas)
};

}  // namespace emberwall
