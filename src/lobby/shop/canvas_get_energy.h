// The energy pop-up: the shop's energy bundles on their own, for a player short of energy (the top bar's
// energy button, a play button without enough energy).
#pragma once

#include "engine/ui/button.h"
#include "lobby/shop/ui_bundle_sectors.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasGetEnergy : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<UIBundleSector> energySector;  // one card per row of the shop's energy list

  void OnInit() override;

  DESCRIBE(CanvasGetEnergy, UICanvas, btnClose, energySector)
};

}  // namespace emberwall
