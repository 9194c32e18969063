/*
 * Scans the screen manager's open canvases and answers true at the first one that both draws in
 * the popup band and blocks taps.
 */
#include "battle/flow/run_popups.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

bool IsRunPopupOpen() {
  UIManager* screens = UIManager::Find();
  if (!screens) return false;
  for (UICanvas* screen : screens->OpenCanvases()) {
    const auto* canvas = screen->GetNode().GetComponent<ember::ui::Canvas>();
    // The band is half-open: an order of 300 or 499 counts, 500 does not.
    if (canvas && canvas->order >= kRunPopupOrder && canvas->order < kRunPopupOrderEnd &&
        ember::ui::CanvasGroup::BlocksAt(screen->GetNode()))
      return true;
  }
  return false;
}

}  // namespace emberwall
