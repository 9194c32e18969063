#include "battle/ui/result/canvas_lose.h"

#include <fmt/format.h>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_result.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void CanvasLose::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasLose::btnContinueNoX2>("btnContinueNoX2"));
}

void CanvasLose::OnInit() {
  CanvasRunResult::OnInit();
  btnContinueNoX2->onClick.Add(*this, &CanvasLose::OnClickContinue);
  GameManager::Ins().SetPauseState(false);
  UIManager::Ins().CloseUI<CanvasNotificationInGame>();
}

void CanvasLose::SetResult(const LevelResult& levelResult) {
  ClearRewardCells();
  RememberWaves(levelResult);
  ShowRewardCells(levelResult);
  TaskOpenAnimated();
  PlayBanner();
  // TODO(result-navigation): the legion, recruit, artifact and fortress shortcuts with their red dots.
}

ember::Task<void> CanvasLose::TaskOpenAnimated() {
  const EGamePlayMode mode = GameManager::Ins().GamePlayMode();
  ShowStageNumber();
  co_await Play(feedbackPreDynamic);

  ember::Node* waves = obWave ? obWave.Get() : &txtWave->GetNode();
  const bool showWaves = !HidesWaves(mode) && _hasWave;
  waves->SetActive(showWaves);
  if (showWaves) {
    // The wave lost does not count as survived.
    txtWave->SetText(fmt::format("{}/{}", _maxWave - 1, _totalWave));
    co_await Play(feedbackWavePreDynamic);
  }
  co_await RevealRewardCells();

  if (UtilityFeedback* ending =
          (HasNoBonus(mode) ? feedbackPostDynamicNoX2Reward : feedbackPostDynamic).Get())
    ending->PlayFeedbacksInstant();
  co_await ember::NextFrame();
}

void CanvasLose::DisableButtons() {
  CanvasRunResult::DisableButtons();
  if (ember::ui::Button* button = btnContinueNoX2.Get()) button->SetInteractable(false);
}

void CanvasLose::OnClickContinue() {
  GameManager::Ins().SetNavigation(GetNavigationFromGameMode(GameManager::Ins().GamePlayMode()));
  Leave();
}

}  // namespace emberwall
