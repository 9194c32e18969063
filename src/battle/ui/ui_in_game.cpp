#include "battle/ui/ui_in_game.h"

#include <algorithm>

#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

bool UIInGame::SupportMode(EGamePlayMode mode) const {
  auto serves = [this](EGamePlayMode wanted) {
    return std::find(supportedModes.begin(), supportedModes.end(), wanted) != supportedModes.end();
  };
  return serves(mode) || (mode == EGamePlayMode::Crowmission && serves(EGamePlayMode::Campaign));
}

void UIInGameBossRaid::Start() {
  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ChangeWaveTimerState(false);
}

void UIInGameInfinityTower::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIInGameInfinityTower::btnShowTradeOff>("btnShowTradeOff",
                                                                                          /*optional=*/true));
}

void UIInGameInfinityTower::Start() {
  if (ember::ui::Button* button = btnShowTradeOff.Get())
    button->onClick.Add(*this, [this] { OnClickOpenTradeOff(); });
}

// TODO(infinity-tower-screens): the trade-off list of the tower run, shown over a paused game.
void UIInGameInfinityTower::OnClickOpenTradeOff() {}

}  // namespace emberwall
