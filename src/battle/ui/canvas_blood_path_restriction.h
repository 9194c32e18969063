// The blood path's restriction roll: the run's debuffs revealed as a spin, one description line each,
// then the close button (which starts the run) and the reroll paid by a rewarded ad.
#pragma once

#include <vector>

#include "config/blood_path_global_data_config.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(blood-path-screens): the reveal and its buttons; until the screen's template lands the run starts
// without it.
class CanvasBloodPathRestriction : public UICanvas {
 public:
  using UICanvas::Setup;
  void Setup(const std::vector<EBloodPathDebuff>& debuffsType) {}
  void Refresh(const std::vector<EBloodPathDebuff>& debuffsType) {}

  DESCRIBE(CanvasBloodPathRestriction, UICanvas)
};

}  // namespace emberwall
