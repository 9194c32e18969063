/*
 * Wires the close button and has the energy sector set itself up when the pop-up initialises.
 */
#include "lobby/shop/canvas_get_energy.h"

namespace emberwall {

void CanvasGetEnergy::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  if (UIBundleSector* sector = energySector.Get()) sector->SetupSync();
}

}  // namespace emberwall
