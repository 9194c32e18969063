// The options of a selected board cell: sell (showing what the sale pays), merge, and the hero's details.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CharacterGroup;

// TODO(in-run-screens): the option buttons and their layout beside the cell.
class CanvasHeroInGameOption : public UICanvas {
 public:
  virtual void SetHeroInfo(CharacterGroup& cell) {}

  DESCRIBE(CanvasHeroInGameOption, UICanvas)
};

}  // namespace emberwall
