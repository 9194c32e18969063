// The recruit screen: a closed chest, the three recruit buttons (a daily ad charge, one recruit that is free
// once a day, ten recruits) with their costs, and the rolls left until the guaranteed mythic. A recruit is
// paid, rolled, granted and saved first; then the chest opens by the best tier, the cards turn over one after
// another (Skip shows the rest at once), a newly unlocked mythic hero gets its pop-up, duplicates turn into
// their pieces, and Continue goes back to the chest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/game_enums.h"
#include "foundation/game_events.h"
#include "lobby/gacha/gacha_chest.h"
#include "lobby/gacha/ui_reward_recruit.h"
#include "presentation/anim/skeleton_controller_graphic.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_light_sweep.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

class RecruitNewManager;

// One recruit button: its cost and the player's holding, in white when affordable and red when not.
class UIButtonBuy : public ember::Component {
 public:
  ember::Ref<ember::ui::Button> button;
  ember::Ref<ember::ui::Label> txtResourceConsume;
  ember::Ref<ember::ui::Label> txtResourceCurrent;
  ember::Ref<ember::ui::Image> imgResourceConsume;
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;
  ember::Ref<UILightSweep> uiLightSweep;

  // Without a cost (a free recruit, the ad charge) the cost reads "Free".
  void Setup(const GameResourcePtr& game_resource, bool is_enough);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIButtonBuy, ember::Component, button)
};

EMBER_ENUM(ERecruitMode, Ads = 0, X1 = 1, X10 = 2)

class CanvasRecruitNew : public UICanvas {
 public:
  static constexpr double DELAY_SKIP = 0.2;
  static constexpr double DELAY_REVEAL = 0.2;
  static constexpr double DELAY_NEXT_CONVERT = 0.5;
  static constexpr const char* STR_IDLE = "close_idle";
  static constexpr const char* STR_OPEN_COMMON = "open_1";
  static constexpr const char* STR_OPEN_LEGION = "open_2";
  static constexpr const char* STR_OPEN_MYTHIC = "open_3";

  // After every recruit that gave results.
  static ember::Event<const std::string&>& OnRecruit();
  // When an opening has shown everything.
  static ember::Event<>& OnRecruitAnimationFinished();

  ember::Ref<ember::ui::SkeletonGraphic> chest;
  GachaChest skeleton;  // drives `chest`
  ember::Ref<ember::ui::Button> btnRewardsInfo;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnContinue;
  ember::Ref<ember::ui::Button> btnSkip;
  ember::Ref<ember::ui::Button> btnExChange;     // to the exchange of pieces
  ember::Ref<ember::ui::Button> btnBlackMarket;  // to the black market
  ember::Ref<UINotification> exchangeNotification;
  ember::Ref<UINotification> blackMarketNotification;
  ember::Ref<ember::Node> goExChange;
  ember::Ref<ember::Node> goBlackMarket;
  ember::Ref<UIButtonBuy> btnRewardsRecruitAds;
  ember::Ref<ember::ui::Label> txtAdsLeft;  // the ad charges left today, "1/2"
  ember::Ref<UIButtonBuy> btnRewardsRecruitX1;
  ember::Ref<UIButtonBuy> btnRewardsRecruitX10;
  std::vector<ember::Ref<UIRewardRecruit>> uiRewardRecruits;
  ember::Ref<UIRewardRecruit> uiRewardRecruitSingle;
  ember::Ref<ember::Node> goSingleContainer;
  ember::Ref<ember::Node> goGridContainer;
  ember::Ref<ember::Node> goContainer;
  ember::Ref<ember::Node> goGroupInfos;
  ember::Ref<ember::Node> goGroupButtonRecruits;
  ember::Ref<ember::Node> goBanner;
  ember::Ref<ember::Node> goProgress;
  ember::Ref<LocalizeStringEvent> lseProgress;
  std::string revealSoundID;
  std::string openSoundID;
  bool isConvert = true;

  void OnInit() override;
  void Open() override;
  void CloseDirectly() override;
  // Closes from the chest, not while a result is being shown.
  void BackKey() override {
    if (!is_recruit_opening_) CloseDirectly();
  }
  void SetReturnVisibleResourceType(std::vector<EResourceType> visible_resource_types,
                                    bool is_visible_avatar);
  void OnClickContinue() { Reset(); }
  void SkipOpen();
  void SetupProgress();
  // The exchange's dot while some hero's pieces make one exchange.
  void RefreshExchangeNotification();
  // Public for the tutorials, which put the screen back to the chest.
  void Reset();
  void RewardsRecruit(ERecruitMode mode);
  bool IsRecruitOpening() const { return is_recruit_opening_; }
  const GameResourceList& Rewards() const { return rewards_; }
  ember::Vec2 RecruitX1Position() const;
  ember::Vec2 RecruitX10Position() const;
  ember::Vec2 ClosePosition() const;

  // One flag per result: true for a hero the player already had, whose copies were granted as pieces.
  GameResourceList AddRecruitRewardsAndBuildConvertFlags(const GameResourceList& rewards,
                                                         std::vector<bool>& flags);
  // The chest's opening for a result: the best tier among its heroes and pieces.
  static const char* OpenAnimationFor(const GameResourceList& rewards);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasRecruitNew, UICanvas, chest, btnClose, btnContinue, btnSkip, btnRewardsRecruitAds,
           btnRewardsRecruitX1, btnRewardsRecruitX10, uiRewardRecruits, uiRewardRecruitSingle,
           goSingleContainer, goGridContainer, goContainer, goGroupInfos, goGroupButtonRecruits, btnExChange,
           btnBlackMarket, exchangeNotification, blackMarketNotification, goExChange, goBlackMarket,
           revealSoundID, openSoundID, isConvert)

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RefreshBuyButtons();
  void ShowAdCharges();
  void EndRun();
  void SetRecruitButtonsInteractable(bool on);
  void ShowTopBar(const std::vector<EResourceType>& types, bool avatar);
  void OnOpenComplete();
  bool IsRunCurrent(int run) const { return is_recruit_opening_ && run == open_run_id_; }
  ember::Task<> OpenRecruit(int run);
  ember::Task<bool> DelaySkippable(double seconds, ember::CancellationToken token);
  void ShowCards(ERecruitMode mode, const std::vector<bool>& flags);
  std::vector<UIRewardRecruit*> ActiveSlots() const;
  void UnsubscribeAll();

  std::vector<std::string> show_new_queue_;
  GameResourceList rewards_;
  std::vector<EResourceType> return_visible_resource_types_;
  bool return_visible_avatar_ = true;
  std::optional<ember::CancellationSource> open_cts_;
  bool skip_requested_ = false;
  bool is_recruit_opening_ = false;
  int open_run_id_ = 0;
  SignalEvent<HeroUnlockedSignal>::Handle hero_unlocked_;
};

}  // namespace emberwall
