// CanvasNoticeUpdateVersion asks the player to update: the store button opens the store page and the notice
// stays; leaving it, by its button or any other close, ends the game.
#pragma once

#include "engine/ui/button.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasNoticeUpdateVersion : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnLeave;
  ember::Ref<ember::ui::Button> btnGoToStore;

  void OnInit() override;
  void CloseDirectly() override;
  void OnClickGoToStore();

  DESCRIBE(CanvasNoticeUpdateVersion, UICanvas, btnLeave, btnGoToStore)
};

}  // namespace emberwall
