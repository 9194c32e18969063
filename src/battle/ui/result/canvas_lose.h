// The result screen of a lost run: the rewards it still earned, the waves survived, the chapter played, a
// bonus that doubles the gold after a rewarded ad, and continue (a second continue stands in for both where
// the mode has no bonus).
#pragma once

#include "battle/ui/result/canvas_run_result.h"

namespace emberwall {

class CanvasLose final : public CanvasRunResult {
 public:
  ember::Ref<ember::ui::Button> btnContinueNoX2;

  void SetResult(const LevelResult& levelResult);
  void OnClickContinue() override;

 protected:
  void OnInit() override;
  void DisableButtons() override;

 private:
  ember::Task<void> TaskOpenAnimated();

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLose, CanvasRunResult)
};

}  // namespace emberwall
