// The result screen of a lost run: the rewards it still earned, the waves survived, the chapter played, a
// bonus that doubles the gold after a rewarded ad, and continue. The rewards reach the wallet only when the
// player leaves, by whichever way, and only once; leaving tears the run down and loads the lobby, with an
// interstitial after campaign stages from the configured one on.
#pragma once

#include <vector>

#include "config/audio_global_data_config.h"
#include "engine/async/task.h"
#include "player/game_resource.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class LevelResult;
class LocalizeStringEvent;
class UIGameResource;
class UtilityFeedback;

class CanvasLose final : public UICanvas {
 public:
  ember::Ref<ember::Node> tfResourceRewards;
  ember::Ref<UIGameResource> uiGameResourcePrefab;
  ember::Ref<ember::ui::Label> txtWave;
  ember::Ref<ember::Node> obWave;
  ember::Ref<ember::ui::Button> btnBonus, btnContinue, btnContinueNoX2;
  ember::Ref<LocalizeStringEvent> chapterInfoLse;  // {0}: the stage number
  ember::Ref<ember::ui::SkeletonGraphic> rig;      // the defeat banner: "start", then "loop"
  ember::Ref<UtilityFeedback> feedbackPreDynamic, feedbackWavePreDynamic, feedbackPostDynamic,
      feedbackPostDynamicNoX2Reward;
  float timeDelay = 0.4f;
  float delayBetweenReward = 0.15f;
  EAudioType mySoundID = EAudioType::None;
  float delaySeconds = 5;  // between a granted bonus and leaving
  bool useUnscaledTime = true;

  static constexpr const char* RIG_STATE_START = "start";
  static constexpr const char* RIG_STATE_LOOP = "loop";

  void OnInit() override;
  void SetResult(const LevelResult& levelResult);
  void OnClickContinue();
  void OnClickNavigation();
  void OnClickBonus();
  void ClaimBonus();
  void ReturnToLobby();

  const GameResourceList& Rewards() const { return _rewards; }
  const std::vector<ember::Ref<UIGameResource>>& RewardCells() const { return uiGameResources; }

 private:
  void Awake() override;
  void Clear();
  void DisableButtons();
  void GrantRewards();
  void PlayBanner();
  static void LoadLobby();
  ember::Task<void> TaskOpenAnimated();
  ember::Task<void> RunBonusAsync();
  ember::Task<void> Play(ember::Ref<UtilityFeedback> feedback);

  GameResourceList _rewards;
  std::vector<EResourceType> _rewardTypes;
  std::vector<ember::Ref<UIGameResource>> uiGameResources;
  bool _isShowingBonusAd = false;
  bool _hasWave = false;
  int _maxWave = 0, _totalWave = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLose, UICanvas, timeDelay, delayBetweenReward, mySoundID, delaySeconds, useUnscaledTime)
};

}  // namespace emberwall
