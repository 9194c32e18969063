// The screen of the home screen's Lobby tab, from which the player starts a campaign run: the selected
// sub-chapter, the reward multiplier that multiplies both the energy cost and the rewards, and the play
// button. Around it stand the lobby's entry buttons, each shown once its feature opens.
#pragma once

#include <functional>
#include <string>

#include "config/feature_unlock.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/async_action_block.h"
#include "shell/rewarded_ad_offer.h"

namespace ember::anim {
class Feedback;
}  // namespace ember::anim

namespace emberwall {

class CampaignChapterGlobalDataConfig;
struct FeatureUnlockEvent;
class UIMainMenuFeature;
class UINotification;
class UIToggleNoStateChange;

class CanvasMainMenu : public UICanvas {
 public:
  static constexpr const char* STR_X2 = "X2";

  ember::Ref<ember::ui::Label> txtEnergyConsumedPerPlay;
  ember::Ref<ember::ui::Label> txtReward;
  ember::Ref<ember::ui::Label> txtChapter;
  ember::Ref<ember::ui::Label> txtBestWave;
  // The selected sub-chapter's first buff and debuff under the stage.
  ember::Ref<ember::Node> goBuff;
  ember::Ref<ember::Node> goDebuff;
  ember::Ref<ember::ui::Label> txtBuff;
  ember::Ref<ember::ui::Label> txtDebuff;
  ember::Ref<ember::ui::Image> imgIconBuff;
  ember::Ref<ember::ui::Image> imgIconDebuff;
  ember::Ref<ember::Node> goX2Speed;
  ember::Ref<ember::Node> goRecruit;
  ember::Ref<ember::Node> goDungeon;
  ember::Ref<ember::Node> goChapterReward;
  ember::Ref<ember::Node> goWaveReward;
  ember::Ref<ember::Node> goRecon;
  ember::Ref<ember::Node> goCrown;
  ember::Ref<ember::Node> goX3Energy;
  // Played as each entry button appears with its feature.
  ember::Ref<ember::anim::Feedback> fbUnlockRecruit;
  ember::Ref<ember::anim::Feedback> fbUnlockDungeon;
  ember::Ref<ember::anim::Feedback> fbUnlockX2Speed;
  ember::Ref<ember::anim::Feedback> fbUnlockX3Energy;
  ember::Ref<ember::anim::Feedback> fbUnlockSelectChapter;
  ember::Ref<ember::anim::Feedback> fbUnlockRecon;
  ember::Ref<ember::anim::Feedback> fbUnlockCrown;
  ember::Ref<UIMainMenuFeature> feature;  // the column of feature buttons
  // The recruit button's scrolls against one recruit's price ("12/10"), and the buttons' red dots.
  ember::Ref<ember::ui::Label> txtScroll;
  ember::Ref<UINotification> recruitNotification;
  ember::Ref<UINotification> chapterNotification;  // a wave reward to claim
  ember::Ref<UINotification> crownNotification;    // a crown reward to claim
  ember::Ref<UINotification> dungeonNotification;  // a daily gate's quick clear left today
  ember::Ref<UINotification> reconNotification;    // the recon has gathered something to claim
  // Double speed: the switch that opens its dialog, the ad mark on the play button, the first-time gift
  // badge and the label beside the switch.
  ember::Ref<UIToggleNoStateChange> tgSpeedGame;
  ember::Ref<ember::Node> goAds;
  ember::Ref<ember::Node> goBonus;
  ember::Ref<ember::ui::Label> txtSpeedGame;
  EGamePlayMode btnPlayMode = EGamePlayMode::Campaign;
  // Where the lobby tutorials point.
  ember::Ref<ember::Node> btnPlay;
  ember::Ref<ember::Node> btnRecruit;
  ember::Ref<ember::Node> btnChapterReward;
  ember::Vec2 PlayPosition() const { return PositionOf(btnPlay); }
  ember::Vec2 RecruitPosition() const { return PositionOf(btnRecruit); }
  ember::Vec2 SelectChapterPosition() const { return PositionOf(btnChapterReward); }

  void OnInit() override;

  // The play rule.
  void OnClickPlay();
  void PlaySelectedModeWithSpeedAds();
  void PlaySelectedMode();
  // Plays the double speed ad; `onRewarded` runs only when it was watched to the end.
  void ShowSpeedRewardedAd(std::function<void()> onRewarded);
  bool IsShowingSpeedAds() const { return _speedAd.IsShowing(); }
  BigNumber GetCurrentRewardMultiplier();
  BigNumber EnergyCost();
  void OnMinusMultiplierClick();
  void OnPlusMultiplierClick();
  void SetupRewardMulti();
  void SetTextReward();
  void SetEnergyConsumedText();
  void SetChapterInfo();
  void UpdateScrollText(const BigNumber& amount);
  // The recruit button's counter: the scrolls held against one recruit's price ("3/5"), or the scrolls alone
  // when a single scroll pays for a recruit, where "10/1" would read as a fraction rather than a count.
  static std::string ScrollCounterText(const BigNumber& held, const BigNumber& price);
  // The header over the battle button: "Stage N" of the selected sub-chapter, or the training chapter's name
  // while that chapter (which has no stage number) is the one selected.
  static std::string ChapterHeaderText(const CampaignChapterGlobalDataConfig* table, int chapter,
                                       int subChapter);
  // The red dots of the recruit, wave-reward, crown, dungeon and recon buttons, from the save.
  void RefreshNotifications();
  EGamePlayMode GetBtnPlayMode() const;

  // Double speed.
  void SetStatusSpeedGame(bool isOn);
  static std::string GetTextSpeed(bool isSpeed) { return isSpeed ? STR_X2 : ""; }
  void OnClickSpeedGame();

  // The entry buttons.
  void OnClickChapterReward();
  void OnClickSetting();
  void OnClickRecruit();
  void OnClickDungeon();
  void OnClickCrown();
  void OnClickRecon();

  void ApplyFeatureGates();
  static bool AnyDungeon();
  static bool WaveRewardOffered();
  static bool ReconOffered();
  static bool CrownOffered();
  static bool AnyChapterReward();

  int CurrentRewardMultiplierIndex() const { return _currentRewardMultiplier; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasMainMenu, UICanvas, btnPlayMode)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ember::Vec2 PositionOf(const ember::Ref<ember::Node>& node) const {
    return node ? ember::ui::CentreOf(*node) : GetNode().WorldPosition();
  }
  void OnFeatureUnlocked(FeatureUnlockEvent event);
  ember::Task<> PlayAsync();

  int _currentRewardMultiplier = 0;
  RewardedAdOffer _speedAd;
  AsyncActionBlock _popupBlock;
  ember::ListenerId unlock_listener_;
  double since_ = 0;
  BigNumber _price;  // the scrolls of one recruit
};

}  // namespace emberwall
