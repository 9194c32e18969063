// What the win and lose screens share: the rewards merged one row a type and revealed one by one, the waves
// line, the stage text, the banner rig ("start", then "loop"), the bonus that doubles the mode's bonus
// resource after a rewarded ad, and the ways out. The rewards reach the wallet only when the player leaves,
// by whichever way, and only once (the level pays them); leaving tears the run down and loads the lobby, with
// an interstitial after campaign stages from the configured one on.
#pragma once

#include <string>
#include <vector>

#include "config/audio_global_data_config.h"
#include "config/game_resource.h"
#include "engine/async/task.h"
#include "presentation/screens/ui_canvas.h"
#include "shell/rewarded_ad_offer.h"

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

class CanvasRunResult : public UICanvas {
 public:
  ember::Ref<ember::Node> tfResourceRewards;
  ember::Ref<UIGameResource> uiGameResourcePrefab;
  ember::Ref<ember::ui::Label> txtWave;
  ember::Ref<ember::Node> obWave;
  ember::Ref<ember::ui::Button> btnBonus, btnContinue;
  ember::Ref<LocalizeStringEvent> chapterInfoLse;  // {0}: the stage number
  ember::Ref<ember::ui::SkeletonGraphic> rig;      // the banner: "start", then "loop"
  ember::Ref<UtilityFeedback> feedbackPreDynamic, feedbackWavePreDynamic, feedbackPostDynamic,
      feedbackPostDynamicNoX2Reward;
  float timeDelay = 0.4f;
  float delayBetweenReward = 0.15f;
  EAudioType mySoundID = EAudioType::None;
  float delaySeconds = 5;  // between a granted bonus and leaving
  bool useUnscaledTime = true;

  static constexpr const char* RIG_STATE_START = "start";
  static constexpr const char* RIG_STATE_LOOP = "loop";

  // The run is over: the lucky gates, which a run plays on behind, close with it.
  void Open() override;
  void OnClickBonus();
  // The ad was watched: the bonus resource doubles on screen and the screen leaves after delaySeconds.
  void ClaimBonus();
  // Pays what is still unpaid and leaves, with no navigation of its own.
  void OnClickNavigation();
  void ReturnToLobby();

  const GameResourceList& Rewards() const { return _rewards; }
  const std::vector<ember::Ref<UIGameResource>>& RewardCells() const { return uiGameResources; }

 protected:
  void Awake() override;
  // Binds the bonus and continue buttons; a subclass binds its own further ways out.
  void OnInit() override;
  virtual void OnClickContinue() = 0;
  // Every way out goes dark at the first one taken.
  virtual void DisableButtons();

  void ClearRewardCells();
  // One cell a reward type, from the result's rewards merged.
  void ShowRewardCells(const LevelResult& result);
  void RememberWaves(const LevelResult& result);
  void PlayBanner();
  ember::Task<void> Play(ember::Ref<UtilityFeedback> feedback);
  // Each cell in turn, with the screen's sound, then timeDelay.
  ember::Task<void> RevealRewardCells();
  // The stage number of a campaign run on the stage text; false when the run is no campaign.
  bool ShowStageNumber();
  // Pays, restores the normal speed and leaves.
  void Leave();

  static bool HidesWaves(EGamePlayMode mode);
  static bool HasNoBonus(EGamePlayMode mode);

  GameResourceList _rewards;
  std::vector<ember::Ref<UIGameResource>> uiGameResources;
  RewardedAdOffer _bonusAd;
  bool _hasWave = false;
  int _maxWave = 0, _totalWave = 0;

 private:
  void GrantRewards();
  ember::Task<void> RunBonusAsync();
  // The bonus's added part, for a level that paid its rewards as it ended (a dungeon gate): null otherwise.
  GameResourcePtr _bonusExtra;
  bool ShouldShowReturnLobbyInterstitial() const;
  // `screen` names the result screen in the crash breadcrumb ("CanvasLose.LoadLobby").
  static void LoadLobby(const std::string& screen);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasRunResult, UICanvas, timeDelay, delayBetweenReward, mySoundID, delaySeconds, useUnscaledTime)
};

}  // namespace emberwall
