// The lucky wheel's screen: the wheel of the current period, the one-spin and ten-spin buttons with their
// prices, the time left in the period, the milestone strip, and the buttons to the sales, the rates and the
// guide. A spin is paid and granted by LwManager before the wheel turns; closing the screen mid-spin stops
// only the turn and the reward pop-up, never the prize.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/game_events.h"
#include "lobby/gacha/lw_controller.h"
#include "lobby/gacha/lw_panels.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

class CanvasLuckyWheelNew : public UICanvas {
 public:
  ember::Ref<LwController> lwController;
  ember::Ref<ember::ui::Button> btnSpin;
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;
  ember::Ref<ember::ui::Button> btnSpinTenTimes;
  ember::Ref<ember::Node> goEnoughTenTimes;
  ember::Ref<ember::Node> goNotEnoughTenTimes;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Label> txtSpinCost;
  ember::Ref<ember::ui::Label> txtSpinTenTimesCost;
  ember::Ref<ember::ui::Label> textTimeLeft;
  ember::Ref<ember::ui::Button> btnShowSpinGuide;
  ember::Ref<ember::ui::Button> btnShowRewardPreview;
  ember::Ref<ember::ui::Button> btnShowSale;
  ember::Ref<UISpinGuide> uiSpinGuide;
  ember::Ref<UIRewardPreview> uiRewardPreview;
  ember::Ref<UISpinMilestone> uiSpinMilestone;
  ember::Ref<UISales> uiSales;
  ember::Ref<UINotification> uiNotificationHasClaimable;

  void OnInit() override;
  // Gives the top bar back to the main menu.
  void CloseDirectly() override;
  bool IsSpinning() const;

  void RefreshWheelData();
  void RefreshView();
  void RefreshSpinCost();
  void RefreshSpinCostStatus();
  void RefreshInteractable();
  void RefreshClaimableNotification();
  // Writes the time left; true when the period has run out.
  bool RefreshTimeLeft();
  void OnClickSpin();
  void OnClickSpinTenTimes();
  // The price text of a spin: the compass glyph and the amount, or nothing for a free spin.
  static std::string SpinCostText(const GameResourcePtr& cost);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLuckyWheelNew, UICanvas, lwController, btnSpin, btnSpinTenTimes, btnClose, txtSpinCost,
           txtSpinTenTimesCost, textTimeLeft)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartSpin(GameResourceList granted, int cell_index);
  void OnSpinCompleted();
  void RefreshMilestoneView();

  bool initialized_ = false;
  bool counting_ = false;
  float timer_ = 0;
  // The prize of the turn under way, shown once the wheel stops.
  GameResourceList pending_recap_;
  bool has_pending_ = false;
  std::shared_ptr<int> wallet_listener_;
  SignalEvent<NotifySignal>::Handle notify_handle_;
};

}  // namespace emberwall
