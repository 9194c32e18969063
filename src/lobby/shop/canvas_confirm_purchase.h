// The pop-up between a tap on a daily-shop or black-market item and its purchase: what the item gives and
// what it costs, the price coloured when the wallet cannot pay it. Confirming lets the item's cell buy it,
// closes the pop-up and shows the reward. An item already bought, or replaced at midnight while the pop-up
// was open, is never bought from here.
#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

class ShopDailyItemData;
class UIDailyItemResource;

class CanvasConfirmPurchase : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<UIGameResource> uiGameResource;

  void OnInit() override;
  void ShowConfirmPurchaseResource(std::shared_ptr<ShopDailyItemData> data, UIDailyItemResource* cell);
  // What a tap on the confirm button does.
  void Confirm();
  bool IsPurchasable() const { return purchasable_; }

  DESCRIBE(CanvasConfirmPurchase, UICanvas, btnClose, btnSubClose, btnPurchase, txtPrice, txtName,
           uiGameResource)

 private:
  std::shared_ptr<ShopDailyItemData> data_;
  ember::Ref<UIDailyItemResource> cell_;
  bool purchasable_ = false;
};

}  // namespace emberwall
