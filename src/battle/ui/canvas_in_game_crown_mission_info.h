// The crown missions of the sub-chapter just played, each with whether it was won: opened from the win
// screen's crowns.
#pragma once

#include <memory>
#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class SubChapterCrownData;

// TODO(crown-mission-info): the mission rows; until the screen has a template its button stays hidden.
class CanvasInGameCrownMissionInfo final : public UICanvas {
 public:
  void SetupCrownMission(const std::vector<std::shared_ptr<SubChapterCrownData>>& crowns) {}

  DESCRIBE(CanvasInGameCrownMissionInfo, UICanvas)
};

}  // namespace emberwall
