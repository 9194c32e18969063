// The campaign's wave rewards.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// TODO(quest-screens): declared until it is built.
class CanvasCampaignWaveReward : public UICanvas {
  DESCRIBE(CanvasCampaignWaveReward, UICanvas)
};

}  // namespace emberwall
