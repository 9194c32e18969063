// The base of the screens that sell a pass or a membership: it tells whoever opened it when it closes, by
// the close button, a tap outside or the back key alike.
#pragma once

#include "engine/core/event.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasOfferScreen : public UICanvas {
 public:
  // Raised whenever the screen closes.
  ember::Event<>& OnClickClose() { return on_close_; }
  void BackKey() override { CloseDirectly(); }
  void CloseDirectly() override {
    UICanvas::CloseDirectly();
    on_close_.Invoke();
  }

  DESCRIBE(CanvasOfferScreen, UICanvas)

 private:
  ember::Event<> on_close_;
};

}  // namespace emberwall
