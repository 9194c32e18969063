// The result screen of a won run: the victory banner, the stage and its crowns, the waves cleared, the
// rewards revealed one by one, a bonus that doubles the run's gold (the potions in the spell caster archives)
// after a rewarded ad, continue, and the fortress shortcut after a blood-path run that brought blood stones.
// The rewards reach the wallet only when the player leaves, by whichever way, and only once; leaving tears
// the run down and loads the lobby, with an interstitial after campaign stages from the configured one on.
#pragma once

#include <vector>

#include "config/audio_global_data_config.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "player/game_resource.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class CampaignLevelManager;
class LevelResult;
class LocalizeStringEvent;
class UIGameResource;
class UINavigation;
class UserSubChapterData;
class UtilityFeedback;

class CanvasWin final : public UICanvas {
 public:
  ember::Ref<ember::Node> tfResourceRewards;
  ember::Ref<UIGameResource> uiGameResourcePrefab;
  ember::Ref<ember::ui::Label> txtWave;
  ember::Ref<ember::Node> obWave;
  ember::Ref<LocalizeStringEvent> chapterInfoLse;  // {0}: the stage number
  std::vector<ember::Ref<ember::ui::Image>> imgCrowns;
  ember::Color cCrownEnabled{1, 1, 1, 1};
  ember::Color cCrownDisabled{0, 0, 0, 1};
  ember::Ref<ember::ui::Button> btnCrownInfo;
  ember::Ref<ember::ui::Button> btnBonus, btnContinue, btnContinueTutorial;
  ember::Ref<ember::Node> goGold, goPotion;
  ember::Ref<UINavigation> navFortress;
  ember::Ref<ember::ui::SkeletonGraphic> rig;  // the victory banner: "start", then "loop"
  ember::Ref<UtilityFeedback> feedbackPreDynamic, feedbackSubPreDynamic, feedbackWavePreDynamic,
      feedbackPostDynamic, feedbackPostDynamicNoX2Reward;
  float timeDelay = 0.4f;
  float delayBetweenReward = 0.15f;
  EAudioType mySoundID = EAudioType::None;
  float delaySeconds = 5;  // between a granted bonus and leaving
  bool useUnscaledTime = true;

  static constexpr const char* RIG_STATE_START = "start";
  static constexpr const char* RIG_STATE_LOOP = "loop";

  void OnInit() override;
  void SetResult(const LevelResult& result);
  void SetResultTutorial(const LevelResult& result);
  void OnClickBonus();
  void ClaimBonus();
  void OnClickContinue();
  void OnClickNavigation();
  void OpenCrownInfo();
  void ReturnToLobby();

  const GameResourceList& Rewards() const { return _rewards; }
  const std::vector<ember::Ref<UIGameResource>>& RewardCells() const { return uiGameResources; }

 private:
  void Awake() override;
  void Clear();
  void ShowRewardCells(const LevelResult& result);
  void HideCrowns();
  void DisableButtons();
  void GrantRewards();
  void PlayBanner();
  void SetChapterAndCrownInfo(CampaignLevelManager* campaign);
  void SetWaveRowActive(bool active);
  bool ShouldShowReturnLobbyInterstitial() const;
  static void LoadLobby();
  ember::Task<void> OpenAnimatedAsync();
  ember::Task<void> OpenAnimatedTutorialAsync();
  ember::Task<void> PlayPreDynamicAnimAsync();
  ember::Task<void> PlaySubPreDynamicAnimAsync();
  ember::Task<void> PlayDynamicAnimAsync();
  ember::Task<void> PlayPostDynamicAnimAsync(ember::Ref<UtilityFeedback> feedback);
  ember::Task<void> RunBonusAsync();
  ember::Task<void> Play(ember::Ref<UtilityFeedback> feedback);

  GameResourceList _rewards;
  std::vector<ember::Ref<UIGameResource>> uiGameResources;
  std::shared_ptr<UserSubChapterData> _subChapterData;
  bool _isShowingBonusAd = false;
  bool _hasResult = false;
  bool _hasWave = false;
  int _maxWave = 0, _totalWave = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasWin, UICanvas, cCrownEnabled, cCrownDisabled, timeDelay, delayBetweenReward, mySoundID,
           delaySeconds, useUnscaledTime)
};

}  // namespace emberwall
