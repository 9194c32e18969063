// The chapter selection with its crown missions.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(chapter-map): declared until it is built.
class CanvasSelectChapter : public UICanvas {
  DESCRIBE(CanvasSelectChapter, UICanvas)
};

}  // namespace emberwall
