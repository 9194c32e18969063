// The in-run notices: the start notice, the wave progress and the boss warnings.
#pragma once

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct SubChapterWaveDataConfig;

// TODO(run-notices): declared with neutral answers until it is built.
class CanvasNotificationInGame : public UICanvas {
 public:
  void RegisterListeners() {}
  void ShowNotifyStartGame() {}
  void HideNotifyStartGame() {}
  void StartWaveProgress(const SubChapterWaveDataConfig& sub_chapter) {}

  DESCRIBE(CanvasNotificationInGame, UICanvas)
};

}  // namespace emberwall
