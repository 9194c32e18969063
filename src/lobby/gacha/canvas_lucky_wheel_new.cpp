/*
 * Puts the rolls of LwManager on screen: a click asks the manager for a roll, StartSpin keeps the
 * granted list and turns the wheel to the rolled cell, and OnSpinCompleted opens the recap from
 * that list. RefreshWheelData reloads the period and redraws cells and milestones, while
 * RefreshView rewrites only prices, button states, the dot and the clock. Both run, in that order,
 * on enable, on the manager's data reset and when the countdown runs out; a change in the compass
 * balance needs RefreshView alone. The wheel's own spinning state, read through IsSpinning, is
 * what locks the buttons.
 */
#include "lobby/gacha/canvas_lucky_wheel_new.h"

#include "engine/core/node.h"
#include "foundation/game_events.h"
#include "foundation/time_helper.h"
#include "lobby/gacha/lw_controller.h"
#include "lobby/gacha/lw_manager.h"
#include "lobby/gacha/lw_panels.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

namespace {

// Without a manager, or when the bar cannot be opened, the bar simply stays as it was.
void ShowTopBar(const std::vector<EResourceType>& types, bool avatar) {
  UIManager* screens = UIManager::Find();
  if (CanvasResource* bar = screens ? screens->OpenUI<CanvasResource>() : nullptr)
    bar->SetVisibleResourceType(types, avatar);
}

}  // namespace

void CanvasLuckyWheelNew::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::goEnough>("goEnough", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::goNotEnough>("goNotEnough", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::goEnoughTenTimes>("goEnoughTenTimes", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::goNotEnoughTenTimes>("goNotEnoughTenTimes", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::btnShowSpinGuide>("btnShowSpinGuide", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::btnShowRewardPreview>("btnShowRewardPreview", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::btnShowSale>("btnShowSale", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::uiSpinGuide>("uiSpinGuide", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::uiRewardPreview>("uiRewardPreview", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::uiSpinMilestone>("uiSpinMilestone", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheelNew::uiSales>("uiSales", true));
  info.fields.push_back(
      MakeField<&CanvasLuckyWheelNew::uiNotificationHasClaimable>("uiNotificationHasClaimable", true));
  info.methods.push_back(EMBER_METHOD(CanvasLuckyWheelNew, OnClickSpin));
  info.methods.push_back(EMBER_METHOD(CanvasLuckyWheelNew, OnClickSpinTenTimes));
}

void CanvasLuckyWheelNew::OnInit() {
  UICanvas::OnInit();
  // A second run would add each listener again, and one click would then call its handler twice.
  if (initialized_) return;
  initialized_ = true;
  if (LwManager* manager = LwManager::Find()) {
    manager->EventDataReset.Add(ember::Lifetime(*this), [this] {
      // A reset that arrives while the screen is hidden can be ignored, because OnEnable runs the
      // same two refreshes on the next showing.
      if (GetNode().ActiveInHierarchy() && Enabled()) {
        RefreshWheelData();
        RefreshView();
      }
    });
  }
  // This listener is not bound to a Lifetime like the others: it holds a Ref, checked before use,
  // and its handle is kept so that OnDestroy can remove it.
  notify_handle_ =
      GameEvents::OnNotify().Add([self = ember::Ref<CanvasLuckyWheelNew>(this)](NotifySignal signal) {
        if (CanvasLuckyWheelNew* screen = self.Get(); screen && signal.type == ENotifyType::LuckyWheel)
          screen->RefreshClaimableNotification();
      });
  if (ember::ui::Button* button = btnSpin.Get())
    button->onClick.Add(*this, &CanvasLuckyWheelNew::OnClickSpin);
  if (ember::ui::Button* button = btnSpinTenTimes.Get())
    button->onClick.Add(*this, &CanvasLuckyWheelNew::OnClickSpinTenTimes);
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  // The guide, the rates and the sales are wired alike: the panel starts hidden, the button gets a
  // listener only if both exist, and the click looks the panel up again instead of trusting the
  // pointer taken here.
  if (UISpinGuide* guide = uiSpinGuide.Get(); guide && btnShowSpinGuide) {
    guide->Hide(true);
    btnShowSpinGuide->onClick.Add(ember::Lifetime(*this), [this] {
      if (UISpinGuide* shown = uiSpinGuide.Get()) shown->Show();
    });
  }
  if (UIRewardPreview* rates = uiRewardPreview.Get(); rates && btnShowRewardPreview) {
    rates->Hide(true);
    btnShowRewardPreview->onClick.Add(ember::Lifetime(*this), [this] {
      // The config is read at click time, so the panel shows the list that is current then;
      // without a config the click does nothing.
      const LWNewGlobalDataConfig* config = LwManager::DataConfig();
      if (UIRewardPreview* shown = uiRewardPreview.Get(); shown && config) shown->Show(&config->Rewards());
    });
  }
  if (UISales* sales = uiSales.Get(); sales && btnShowSale) {
    sales->Hide(true);
    btnShowSale->onClick.Add(ember::Lifetime(*this), [this] {
      const LWNewGlobalDataConfig* config = LwManager::DataConfig();
      if (UISales* shown = uiSales.Get(); shown && config) shown->Show(&config->EventRewardEntries());
    });
  }
  if (LwController* wheel = lwController.Get()) {
    wheel->OnSpinStart.Add(ember::Lifetime(*this), [this] { RefreshInteractable(); });
    // The cell index the wheel reports is ignored, since the prize was settled by the roll before
    // the turn began.
    wheel->OnSpinCompleted.Add(ember::Lifetime(*this), [this](int) { OnSpinCompleted(); });
  }
  // The number is not read anywhere; the shared object is a token whose life bounds the balance
  // subscription below.
  wallet_listener_ = std::make_shared<int>(0);
  if (GameResourcePtr compass = UserResource::GetResource(EResourceType::Compass))
    compass->Amount.Subscribe(ember::Lifetime(wallet_listener_), [this](const BigNumber&) { RefreshView(); });
}

void CanvasLuckyWheelNew::OnEnable() {
  UICanvas::OnEnable();
  // The data goes first: prices, button states and the time left are all read from what LoadData
  // has brought up.
  RefreshWheelData();
  RefreshView();
  counting_ = true;
  timer_ = 0;
  ShowTopBar(CanvasHome::VisibleResourcesLuckyWheelNew(), false);
}

void CanvasLuckyWheelNew::OnDisable() {
  counting_ = false;
  // Dropped before CancelSpin, so that if the cancel should lead to OnSpinCompleted, no recap
  // opens over a screen that is closing.
  has_pending_ = false;
  pending_recap_.clear();
  if (LwController* wheel = lwController.Get()) wheel->CancelSpin(false);
  UICanvas::OnDisable();
}

void CanvasLuckyWheelNew::CloseDirectly() {
  ShowTopBar(CanvasHome::VisibleResourcesMainMenu(), true);
  UICanvas::CloseDirectly();
}

void CanvasLuckyWheelNew::OnDestroy() {
  // The handle is still empty if OnInit has not run.
  if (notify_handle_) GameEvents::OnNotify().Remove(notify_handle_);
  UICanvas::OnDestroy();
}

bool CanvasLuckyWheelNew::IsSpinning() const {
  const LwController* wheel = lwController.Get();
  // A missing wheel counts as idle, which leaves the buttons usable; StartSpin then goes straight
  // to the recap.
  return wheel && wheel->IsSpinning();
}

void CanvasLuckyWheelNew::RefreshWheelData() {
  LwManager* manager = LwManager::Find();
  if (!manager) return;
  // LoadData has to come before CellData, or the wheel would be drawn with the cells of the former
  // period.
  manager->LoadData();
  if (LwController* wheel = lwController.Get()) wheel->Show(manager->CellData(), true);
  RefreshMilestoneView();
}

void CanvasLuckyWheelNew::RefreshMilestoneView() {
  const LWNewGlobalDataConfig* config = LwManager::DataConfig();
  if (UISpinMilestone* strip = uiSpinMilestone.Get(); strip && config)
    strip->Show(&config->MilestoneRewards(), true);
}

std::string CanvasLuckyWheelNew::SpinCostText(const GameResourcePtr& cost) {
  if (!cost) return {};
  return "<sprite index=12> x" + cost->GetAmount().ToStringUI();
}

void CanvasLuckyWheelNew::RefreshView() {
  RefreshSpinCost();
  RefreshSpinCostStatus();
  RefreshInteractable();
  RefreshClaimableNotification();
  // The expiry result is dropped here on purpose of order: Update alone acts on it, so a refresh
  // does not start a reload from within itself.
  RefreshTimeLeft();
}

void CanvasLuckyWheelNew::RefreshSpinCost() {
  const LWNewGlobalDataConfig* config = LwManager::DataConfig();
  if (ember::ui::Label* text = txtSpinCost.Get())
    text->SetText(config ? SpinCostText(config->SpinOnceCost()) : "");
  if (ember::ui::Label* text = txtSpinTenTimesCost.Get())
    text->SetText(config ? SpinCostText(config->SpinTenTimesCost()) : "");
}

void CanvasLuckyWheelNew::RefreshSpinCostStatus() {
  LwManager* manager = LwManager::Find();
  // A null manager makes this false, and the two price checks below rely on that to skip their
  // calls through the pointer.
  const bool available = manager && manager->HasAvailableReward();
  const bool once = available && manager->HasEnoughSpinOnceCost();
  const bool ten = available && manager->HasEnoughSpinTenTimesCost();
  SetShown(goEnough, once);
  // Each button has three looks: enough, not enough, or neither once no reward is left. A wallet
  // that covers one spin but not ten shows goEnough beside goNotEnoughTenTimes.
  SetShown(goNotEnough, available && !once);
  SetShown(goEnoughTenTimes, ten);
  SetShown(goNotEnoughTenTimes, available && !ten);
}

void CanvasLuckyWheelNew::RefreshInteractable() {
  LwManager* manager = LwManager::Find();
  const bool idle = !IsSpinning();
  const bool available = manager && manager->HasAvailableReward();
  // The price is not part of this test: a button stays pressable with too small a balance, and the
  // click handler returns without a roll.
  SetInteractable(btnSpin, idle && available);
  SetInteractable(btnSpinTenTimes, idle && available);
  SetInteractable(btnClose, idle);
}

void CanvasLuckyWheelNew::RefreshClaimableNotification() {
  LwManager* manager = LwManager::Find();
  if (UINotification* dot = uiNotificationHasClaimable.Get())
    dot->ShowNotification(manager && manager->HasClaimableFreeOrAdEventReward());
}

bool CanvasLuckyWheelNew::RefreshTimeLeft() {
  ember::ui::Label* text = textTimeLeft.Get();
  // The label must be set for an expiry to be reported, as this early return gives false.
  if (!text) return false;
  LwManager* manager = LwManager::Find();
  TimeSpan left;
  bool expired = false;
  if (!manager || !manager->TryGetEventTimeLeft(left, expired)) {
    // No running period is not the same as an expired one: it shows dashes and returns false, so
    // Update does not reload every second.
    text->SetText("--:--:--");
    return false;
  }
  text->SetText(TimeHelperUtc::FormatCountdown(left));
  return expired;
}

// Once a second of real time while shown: the time left, and a new period as soon as this one has run out.
void CanvasLuckyWheelNew::Update() {
  if (!counting_) return;
  timer_ += static_cast<float>(Time().unscaled_delta);
  if (timer_ < 1) return;
  // The excess is dropped, not carried over: 0.98 plus a frame of 0.05 gives 1.03, fires, and
  // starts again from 0. The clock does not drift, since its text comes from the manager's time
  // left and not from counted ticks.
  timer_ = 0;
  if (RefreshTimeLeft()) {
    RefreshWheelData();
    RefreshView();
  }
}

void CanvasLuckyWheelNew::OnClickSpin() {
  // Checked before the roll, because a roll during a turn would be paid for and would replace the
  // pending recap.
  if (IsSpinning()) return;
  LwManager* manager = LwManager::Find();
  if (!manager) return;
  // The button was stale if this is reached, so the view is brought up to date instead of rolling.
  if (!manager->HasAvailableReward()) return RefreshView();
  if (!manager->HasEnoughSpinOnceCost()) return;
  GameResourcePtr reward;
  LwCellData cell;
  if (!manager->TryRoll(reward, cell)) return RefreshView();
  StartSpin({reward}, cell.index);
}

void CanvasLuckyWheelNew::OnClickSpinTenTimes() {
  if (IsSpinning()) return;
  LwManager* manager = LwManager::Find();
  if (!manager) return;
  if (!manager->HasAvailableReward()) return RefreshView();
  if (!manager->HasEnoughSpinTenTimesCost()) return;
  GameResourceList rewards;
  LwCellData cell;
  // Ten prizes share one turn: the roll returns the whole list and a single cell for the wheel to
  // stop at.
  if (!manager->TryRollTenTimes(rewards, cell)) return RefreshView();
  StartSpin(std::move(rewards), cell.index);
}

// The prize is granted and saved already: the wheel only turns to it, and the pop-up follows the stop.
void CanvasLuckyWheelNew::StartSpin(GameResourceList granted, int cell_index) {
  // Stored before the wheel is asked to turn, since the fallback below reads it at once.
  pending_recap_ = std::move(granted);
  has_pending_ = true;
  RefreshInteractable();
  LwController* wheel = lwController.Get();
  // With no wheel, or one that refuses the index, the turn is treated as finished, so the recap
  // still appears.
  if (!wheel || !wheel->SpinToIndex(cell_index)) OnSpinCompleted();
}

void CanvasLuckyWheelNew::OnSpinCompleted() {
  if (has_pending_) {
    // Lowered before the recap opens, so a repeated completion only refreshes the view and does
    // not show the same prizes twice.
    has_pending_ = false;
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      // Ten prizes show merged by kind, one cell each, so that the row fits the screen.
      recap->ShowRewardRecap(UserResourceManager::MergeAllResources(pending_recap_));
    pending_recap_.clear();
  }
  // Redrawn at the stop and not at the click, so the strip does not run ahead of the wheel.
  RefreshMilestoneView();
  RefreshView();
}

}  // namespace emberwall
