// The spell caster archives' gate screen.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(dungeon-gates): declared with neutral answers until it is built.
class CanvasSpellCasterArchives : public UICanvas {
  DESCRIBE(CanvasSpellCasterArchives, UICanvas)
};

}  // namespace emberwall
