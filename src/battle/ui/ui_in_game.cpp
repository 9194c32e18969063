/*
 * Decides which play modes a heads-up module serves and runs the small panels of the boss raid and
 * the infinity tower. The boss raid panel only switches off the wave timer when it starts. The
 * tower panel polls the current floor every frame and rewrites its label on a change, and its
 * button pauses the run and lists the trade-offs taken.
 */
#include "battle/ui/ui_in_game.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_infinity_tower_tradeoff.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

bool UIInGame::SupportMode(EGamePlayMode mode) const {
  auto serves = [this](EGamePlayMode wanted) {
    return std::find(supportedModes.begin(), supportedModes.end(), wanted) != supportedModes.end();
  };
  // The fallback goes one way: a module listing only Campaign also serves Crowmission, but one
  // listing only Crowmission does not serve Campaign.
  return serves(mode) || (mode == EGamePlayMode::Crowmission && serves(EGamePlayMode::Campaign));
}

void UIInGameBossRaid::Start() {
  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ChangeWaveTimerState(false);
}

void UIInGameInfinityTower::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIInGameInfinityTower::btnShowTradeOff>("btnShowTradeOff",
                                                                                          /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&UIInGameInfinityTower::txtFloor>("txtFloor", /*optional=*/true));
}

void UIInGameInfinityTower::Start() {
  if (ember::ui::Button* button = btnShowTradeOff.Get())
    button->onClick.Add(*this, [this] { OnClickOpenTradeOff(); });
}

void UIInGameInfinityTower::Update() {
  InfinityTowerManager* tower = InfinityTowerManager::Find();
  const InfinityTowerLevelManager* level = tower ? tower->LevelManager() : nullptr;
  ember::ui::Label* label = txtFloor.Get();
  // shownFloor_ starts at 0, so the label keeps its own text until a floor other than 0 is
  // reported; after that, the text is built only when the floor differs, not every frame.
  if (!level || !label || level->CurrentFloor() == shownFloor_) return;
  shownFloor_ = level->CurrentFloor();
  label->SetText(FillArguments(ExtensionLocalization::GetString("InGame", "TowerFloor", "Floor {0}"),
                               {std::to_string(shownFloor_)}));
}

void UIInGameInfinityTower::OnClickOpenTradeOff() {
  InfinityTowerManager* tower = InfinityTowerManager::Find();
  CanvasInfinityTowerTradeOffDescription* list =
      tower ? OpenRunScreen<CanvasInfinityTowerTradeOffDescription>() : nullptr;
  // The pause comes after this check, so a list that could not be opened does not leave the run
  // stopped with nothing on screen.
  if (!list) return;
  GameManager::Ins().SetPauseState(true);
  list->Setup(tower->TradeOffIds());
}

}  // namespace emberwall
