// The shop screen.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(shop): declared with neutral answers until it is built.
class CanvasShop : public UICanvas {
 public:
  // Scrolls the shop to a sector once its sectors are laid out; does nothing before.
  void FocusOnSector(EShopSectorType sector) { static_cast<void>(sector); }
  // Completes when the shop's sectors are laid out.
  ember::Task<> WaitUntilReadyAsync(ember::CancellationToken token) {
    static_cast<void>(token);
    co_return;
  }

  DESCRIBE(CanvasShop, UICanvas)
};

}  // namespace emberwall
