// The mythic recipe screen of a run: the owned mythic heroes ordered by how complete their recipe stands on
// the board, the selected one's recipe in detail, and its summon.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(mythic-recipe-screen): the list, the recipe detail and the summon.
class CanvasMythicRecipe final : public UICanvas {
 public:
  void ClearMythicRecipe() {}
  void SortCompletion() {}
  void OpenFirstRecipes() {}

  DESCRIBE(CanvasMythicRecipe, UICanvas)
};

}  // namespace emberwall
