// The recruit screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(recruit): declared until it is built.
class CanvasRecruitNew : public UICanvas {
  DESCRIBE(CanvasRecruitNew, UICanvas)
};

}  // namespace emberwall
