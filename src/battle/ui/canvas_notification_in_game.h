// The in-run notice layer: short notices over the board (a full board, a mythic that cannot be summoned),
// the mythic banner, and the offer of mythics whose recipe is complete. Taps pass through it to the board.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

EMBER_ENUM(ENotifyInGameType, IsFullSlot = 0, CantSummonMythic = 1)

// TODO(in-run-screens): the notices, the banner and the mythic offer; until then nothing is shown and the
// banner ends at once.
struct SubChapterWaveDataConfig;

class CanvasNotificationInGame : public UICanvas {
 public:
  virtual void ShowNotify(ENotifyInGameType type) {}
  void ShowNotifyCantSummonMythic() { ShowNotify(ENotifyInGameType::CantSummonMythic); }
  // Plays the mythic's banner and calls `onAnimationComplete` when it has finished.
  virtual void ShowNotifyMythicHero(const std::string& mythicId, std::function<void()> onAnimationComplete) {
    if (onAnimationComplete) onAnimationComplete();
  }
  // The mythics whose recipe is complete, every owned mythic's progress 0..1, and the favourite (listed
  // last).
  virtual void ShowNotifyMythicHeroCanMerges(const std::vector<std::string>& mergeableIds,
                                             const std::map<std::string, float>& percents,
                                             const std::string& favoriteMythicId) {}

  // TODO(in-run-screens): the start notice, the wave progress and the listeners of the run's events.
  void RegisterListeners() {}
  void ShowNotifyStartGame() {}
  void HideNotifyStartGame() {}
  void StartWaveProgress(const SubChapterWaveDataConfig& sub_chapter) {}

  DESCRIBE(CanvasNotificationInGame, UICanvas)
};

}  // namespace emberwall
