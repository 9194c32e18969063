// The result screen of a won run: the victory banner, the stage and its crowns, the waves cleared, the
// rewards revealed one by one, a bonus that doubles the run's gold (the potions in the spell caster archives)
// after a rewarded ad, continue, and the fortress shortcut after a blood-path run that brought blood stones.
#pragma once

#include <memory>
#include <vector>

#include "battle/ui/result/canvas_run_result.h"
#include "engine/core/math.h"

namespace ember::ui {
class Image;
}  // namespace ember::ui

namespace emberwall {

class CampaignLevelManager;
class UINavigation;
class UserSubChapterData;

class CanvasWin final : public CanvasRunResult {
 public:
  std::vector<ember::Ref<ember::ui::Image>> imgCrowns;
  ember::Color cCrownEnabled{1, 1, 1, 1};
  ember::Color cCrownDisabled{0, 0, 0, 1};
  ember::Ref<ember::ui::Button> btnCrownInfo;
  ember::Ref<ember::ui::Button> btnContinueTutorial;
  ember::Ref<ember::Node> goGold, goPotion;
  ember::Ref<UINavigation> navFortress;
  ember::Ref<UtilityFeedback> feedbackSubPreDynamic;

  void SetResult(const LevelResult& result);
  void SetResultTutorial(const LevelResult& result);
  void OnClickContinue() override;
  void OpenCrownInfo();

 protected:
  void OnInit() override;
  void DisableButtons() override;

 private:
  void Clear();
  void HideCrowns();
  void SetChapterAndCrownInfo(CampaignLevelManager* campaign);
  void SetWaveRowActive(bool active);
  void ShowWaves();
  ember::Task<void> OpenAnimatedAsync();
  ember::Task<void> OpenAnimatedTutorialAsync();
  ember::Task<void> PlayPreDynamicAnimAsync();
  ember::Task<void> PlaySubPreDynamicAnimAsync();
  ember::Task<void> PlayDynamicAnimAsync();
  ember::Task<void> PlayPostDynamicAnimAsync(ember::Ref<UtilityFeedback> feedback);

  std::shared_ptr<UserSubChapterData> _subChapterData;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasWin, CanvasRunResult, cCrownEnabled, cCrownDisabled)
};

}  // namespace emberwall
