// The result screen of a lost run: the rewards it still earned, the waves survived (in a boss raid, the share
// of the boss it took), the chapter played, a bonus that doubles the gold after a rewarded ad, continue (a
// second continue stands in for both where the mode has no bonus), and shortcuts that leave for the lobby's
// legion, recruit, artifacts or fortress wall, each with its red dot, the last two once their features are
// open.
#pragma once

#include "battle/ui/result/canvas_run_result.h"

namespace emberwall {

class UINavigation;

class CanvasLose final : public CanvasRunResult {
 public:
  ember::Ref<ember::ui::Button> btnContinueNoX2;
  ember::Ref<UINavigation> navLegion, navRecruit, navArtifact, navFortress;  // optional
  ember::Ref<ember::Node> obRaidDamage;                                      // optional
  ember::Ref<ember::ui::Label> txtRaidDamage;                                // optional

  void SetResult(const LevelResult& levelResult);
  void OnClickContinue() override;

 protected:
  void OnInit() override;
  void DisableButtons() override;

 private:
  ember::Task<void> TaskOpenAnimated();
  bool ShowsWaves(EGamePlayMode mode) const;
  void ShowWaves();
  void ShowRaidDamage();
  // Which shortcuts the reveal brings in, and their red dots.
  void SetupNavigation();
  std::vector<UINavigation*> Navigations() const;

  std::vector<ember::Ref<UINavigation>> _shownNavigations;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLose, CanvasRunResult)
};

}  // namespace emberwall
