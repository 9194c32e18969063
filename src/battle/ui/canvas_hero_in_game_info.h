// The details of the selected cell's hero: its stats, abilities and element.
#pragma once

#include <string>

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CharacterGroup;

// TODO(in-run-screens): the hero's stat and ability panels.
class CanvasHeroInGameInfo : public UICanvas {
 public:
  virtual void Setup(const std::string& heroId, CharacterGroup& cell) {}
  using UICanvas::Setup;

  DESCRIBE(CanvasHeroInGameInfo, UICanvas)
};

}  // namespace emberwall
