#include "lobby/home/canvas_level_up.h"

#include <string>

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/error_reporting.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

void CanvasLevelUp::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(CanvasLevelUp, CloseClick));
}

void CanvasLevelUp::OnInit() { UICanvas::OnInit(); }

void CanvasLevelUp::CloseClick() {
  // The rewards fly to the top bar as the pop-up goes.
  if (UIManager* screens = UIManager::Find(); screens && !rewards_.empty()) {
    if (CanvasBustingResource* burst = screens->OpenUI<CanvasBustingResource>())
      burst->ShowResourceReward(rewards_);
  }
  CloseDirectly();
}

void CanvasLevelUp::SetupLevelUp(const GameResourceList& rewards, int currentLevel, int targetLevel) {
  ErrorReportingService::WatchCrashCandidate("CanvasLevelUp.SetupLevelUp", "Building level-up reward UI");
  rewards_ = rewards;
  for (const GameResourcePtr& reward : rewards) {
    if (!reward || !cellTemplate || !tfResourceRewards) continue;
    ember::Node& node = ember::Clone(cellTemplate->GetNode(), *tfResourceRewards);
    auto* cell = node.GetComponent<UIGameResource>();
    if (!cell) continue;
    cell->Setup(ShownResourceOf(*reward));
    node.SetActive(false);
    cells_.push_back(cell);
  }
  ShowLevel(currentLevel);
  ShowRewardRecapAsync(targetLevel);
}

void CanvasLevelUp::ShowLevel(int level) {
  shownLevel_ = level;
  if (txtLevelUp) txtLevelUp->SetText(std::to_string(level));
}

ember::Task<> CanvasLevelUp::ShowRewardRecapAsync(int targetLevel) {
  co_await ember::NextFrame();
  co_await ember::Delay(0.35);
  ShowLevel(targetLevel);
  for (const auto& cell : cells_) {
    if (!cell) continue;
    cell->GetNode().SetActive(true);
    co_await ember::Delay(delayBetweenAppear);
  }
}

void CanvasLevelUp::OnDisable() {
  for (const auto& cell : cells_) {
    if (cell) cell->GetNode().Destroy();
  }
  cells_.clear();
  UICanvas::OnDisable();
}

}  // namespace emberwall
