// The recon's idle rewards.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(quest-screens): declared until it is built.
class CanvasReconReward : public UICanvas {
 public:
  // TODO(quest-screens): redraws the rewards gathered so far.
  void Refresh() {}

  DESCRIBE(CanvasReconReward, UICanvas)
};

}  // namespace emberwall
