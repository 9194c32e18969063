// The battle pass's screens. CanvasBattlePass shows the season: its countdown, the pass level and the
// experience to the next, one row per level with a reward cell for each track (free first), a buy or claim
// button per track, a claim-all button and, at the foot of the list or at the top level, the extra-reward
// panel. A paid track is bought through CanvasBattlePassConfirmPurchase, which lists everything the track
// pays; CanvasBattlePassExtraRewards explains the extra reward. UIBattlePassOffer is the pass's card in the
// shop, the lasting way into the pass. All of them read and change the pass only through BattlePassManager.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "lobby/shop/canvas_offer_screen.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class BattlePassDataConfig;
struct EventPackageEntry;

// The frame tier of a track's reward cells: elite 2, deluxe 3, any other 0.
int BattlePassTrackFrameTier(const std::string& track_id);

// The pass level, "exp/next" and the bar towards it; shared by the screen and the card.
struct BattlePassExpHeader {
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtExp;
  ember::Ref<ember::ui::BarFill> sliderExp;
  void Show(const BattlePassDataConfig* config) const;
};

// The season countdown, polled four times a second. `on_expired` runs instead when the season shown is over:
// when no time is left, or when a new season has begun since the last reset (reading the pass after the last
// day starts the next season at once, so the time left alone never reaches zero).
class BattlePassCountdown {
 public:
  // Starts counting for the season that runs now.
  void Reset(const BattlePassDataConfig* config);
  void Tick(float dt, ember::ui::Label* text, const BattlePassDataConfig* config,
            const std::function<void()>& on_expired);
  static void Show(ember::ui::Label* text, const BattlePassDataConfig* config,
                   const std::function<void()>& on_expired);

 private:
  static int SeasonStart(const BattlePassDataConfig* config);

  float counter_ = 0;
  int season_start_ = -1;
};

// One level of the pass: its number, the progress within it, and one reward cell per track.
class UIBattlePassLevels final : public UIViewOf<const BattlePassDataConfig*, int> {
 public:
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtExp;
  ember::Ref<ember::ui::BarFill> sliderExp;
  ember::Ref<ember::Node> goCurrent;
  ember::Ref<ember::Node> goDimed;
  std::vector<ember::Ref<UIRewardStatusGameResource>> uiRewardItems;  // free track first, then table order

  const BattlePassDataConfig* Data() const { return uiData1; }
  int Level() const { return uiData2; }
  void Refresh() override;

  DESCRIBE(UIBattlePassLevels, UIView, txtLevel, txtExp, sliderExp, goCurrent, goDimed, uiRewardItems)

 private:
  void RefreshProgress();
  void RefreshRewards();
};

// The extra reward past the top level: experience towards the next, how many were earned of the cap, and
// its claim. Tapping it with nothing to claim explains it.
class UIBattlePassExtraReward final : public UIView {
 public:
  ember::Ref<ember::ui::Label> txtProgress;
  ember::Ref<ember::ui::Label> txtRewardCount;
  ember::Ref<ember::ui::Label> lseInfo;
  ember::Ref<ember::ui::BarFill> sliderExp;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::Node> goClaimable;

  int ExtraExp = 0;
  int CurrentExp = 0;
  int RewardCount = 0;
  int ClaimedRewardCount = 0;
  int ClaimableRewardCount = 0;
  bool IsMaxRewardReached = false;

  void Show(bool instant = false) override;
  void Refresh(const BattlePassDataConfig* config);

  DESCRIBE(UIBattlePassExtraReward, UIView, txtProgress, txtRewardCount, lseInfo, sliderExp, btnClaim,
           goClaimable)

 protected:
  void Awake() override;

 private:
  void OnClickClaim();
  const BattlePassDataConfig* config_ = nullptr;
};

// The buy and claim buttons of one track.
class UIBattlePassTrackView final : public CachedBehaviour {
 public:
  std::string trackId = "battle_pass_free";
  ember::Ref<ember::ui::Button> btnShowPurchase;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Label> txtPrice;

  std::string TrackId() const;

  DESCRIBE(UIBattlePassTrackView, CachedBehaviour, trackId, btnShowPurchase, btnClaim, txtPrice)
};

class CanvasBattlePass final : public CanvasOfferScreen {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnClaimAll;
  ember::Ref<ember::ui::Button> btnExpDetail;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtExp;
  ember::Ref<ember::ui::Label> txtTime;
  ember::Ref<ember::ui::BarFill> sliderExp;
  ember::Ref<ember::ui::ScrollView> scrollRectLevels;
  float showExtraRewardScrollThreshold = 0.05f;
  ember::Ref<ember::Node> tfLevelContainer;
  ember::Ref<ember::Node> uiLevelViewPrefab;
  ember::Ref<UIBattlePassExtraReward> uiExtraReward;
  std::vector<ember::Ref<UIBattlePassTrackView>> trackViews;

  void OnInit() override;
  // The packages that sell the paid tracks; then the screen is drawn again.
  void SetupOffer(const std::vector<EventPackageEntry>* packages);
  void Refresh();
  const EventPackageEntry* PackageOf(const std::string& track_id) const;
  const std::vector<ember::Ref<UIBattlePassLevels>>& Rows() const { return rows_; }

  DESCRIBE(CanvasBattlePass, CanvasOfferScreen, btnClose, btnClaimAll, btnExpDetail, txtLevel, txtExp,
           txtTime, sliderExp, scrollRectLevels, showExtraRewardScrollThreshold, tfLevelContainer,
           uiLevelViewPrefab, uiExtraReward, trackViews)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void RebuildRows();
  void RefreshTrackViews();
  void RefreshExtraReward(bool from_scroll);
  void ClaimTrack(const std::string& track_id);
  void ClaimAll();
  void OpenPurchase(const std::string& track_id);
  ember::Task<> AutoScrollAsync();
  int AutoScrollTarget() const;

  const BattlePassDataConfig* data_ = nullptr;
  std::vector<std::pair<std::string, const EventPackageEntry*>> packages_;
  std::vector<ember::Ref<UIBattlePassLevels>> rows_;
  std::vector<int> row_levels_;
  int scroll_generation_ = 0;
  bool has_scrolled_ = false;
  bool auto_scrolling_ = false;
  BattlePassCountdown countdown_;
};

class CanvasBattlePassConfirmPurchase final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Label> txtTitle;
  ember::Ref<ember::Node> tfRewardContainer;
  ember::Ref<ember::Node> uiGameResourcePrefab;

  using UICanvas::Setup;
  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void Setup(const BattlePassDataConfig* data, const std::string& track_id, const EventPackageEntry* package,
             std::function<void()> on_purchased);
  void Refresh();

  DESCRIBE(CanvasBattlePassConfirmPurchase, UICanvas, btnClose, btnPurchase, txtPrice, txtTitle,
           tfRewardContainer, uiGameResourcePrefab)

 protected:
  void OnDestroy() override;

 private:
  void RefreshPurchaseButton();
  void RefreshRewards();
  void ClearRewards();
  void Purchase();

  const BattlePassDataConfig* data_ = nullptr;
  std::string track_id_;
  const EventPackageEntry* package_ = nullptr;
  std::function<void()> on_purchased_;
  std::vector<ember::Ref<UIGameResource>> cells_;
};

class CanvasBattlePassExtraRewards final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnGotIt;
  ember::Ref<ember::ui::Label> txtRewardCount;
  ember::Ref<ember::Node> tfRewardContainer;
  ember::Ref<ember::Node> uiGameResourcePrefab;

  using UICanvas::Setup;
  void OnInit() override;
  void Open() override;
  void BackKey() override { CloseDirectly(); }
  void Setup(const BattlePassDataConfig* data);
  void Refresh();

  DESCRIBE(CanvasBattlePassExtraRewards, UICanvas, btnClose, btnGotIt, txtRewardCount, tfRewardContainer,
           uiGameResourcePrefab)

 protected:
  void OnDestroy() override;

 private:
  const BattlePassDataConfig* data_ = nullptr;
  std::vector<ember::Ref<UIGameResource>> cells_;
};

// The pass's card in the shop: level, experience, countdown, a red dot while something waits, and the way
// into the pass screen. It shows only while the pass is open, and the shop enables it again each time it
// is shown.
class UIBattlePassOffer final : public UIView {
 public:
  ember::Ref<UINotification> notification;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtExp;
  ember::Ref<ember::ui::Label> txtTime;
  ember::Ref<ember::ui::BarFill> sliderExp;
  ember::Ref<ember::ui::Button> btnOpenOffer;
  ember::Ref<ember::ui::Button> btnExpDetail;

  void Refresh();
  void OpenOffer();

  DESCRIBE(UIBattlePassOffer, UIView, notification, txtLevel, txtExp, txtTime, sliderExp, btnOpenOffer,
           btnExpDetail)

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const BattlePassDataConfig* data_ = nullptr;
  OfferScreenWatch opened_;
  BattlePassCountdown countdown_;
  bool started_ = false;
};

}  // namespace emberwall
