/*
 * Holds one item and the cell that sells it between the tap and the answer.
 * ShowConfirmPurchaseResource fills the labels and settles whether the wallet can pay. Confirm
 * checks the offer again, leaves the buying to the cell, and opens the reward recap once that has
 * succeeded.
 */
#include "lobby/shop/canvas_confirm_purchase.h"

#include "config/color_global_data_config.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/shop/ui_daily_sectors.h"
#include "player/shop_daily_item_data.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

void CanvasConfirmPurchase::OnInit() {
  UICanvas::OnInit();
  for (const auto& close : {btnClose, btnSubClose}) {
    if (ember::ui::Button* button = close.Get())
      button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  }
  if (ember::ui::Button* button = btnPurchase.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { Confirm(); });
}

void CanvasConfirmPurchase::ShowConfirmPurchaseResource(std::shared_ptr<ShopDailyItemData> data,
                                                        UIDailyItemResource* cell) {
  data_ = std::move(data);
  cell_ = cell;
  // Cleared before the early return, so an item without a resource or a price cannot inherit the
  // previous item's yes.
  purchasable_ = false;
  if (!data_ || !data_->resource || data_->resourceRequirements.empty()) return;
  const GameResourcePtr& price = data_->resourceRequirements[0];
  // The first requirement gives the currency; the amount comes from the item's own price.
  purchasable_ = price && UserResource::IsEnoughResource(price->GetResourceType(), data_->price);
  if (ember::ui::Label* label = txtPrice.Get()) {
    label->SetText(
        price ? std::string(ToRichTextTag(price->GetResourceType())) + " " + data_->price.ToStringUI() : "");
    label->color = purchasable_ ? ember::Color::White() : NotEnoughTextColour();
  }
  if (UIGameResource* shown = uiGameResource.Get()) shown->Setup(ShownResourceOf(*data_->resource));
  if (ember::ui::Label* name = txtName.Get()) name->SetText(ShopItemName(*data_->resource));
}

void CanvasConfirmPurchase::Confirm() {
  ShopManager* shop = ShopManager::Find();
  UIDailyItemResource* cell = cell_.Get();
  // The day turned while the pop-up was open: its cell is gone and its item is no longer sold.
  if (!cell || !shop || !shop->IsOnSale(data_)) {
    // A missing or unbought item closes the pop-up; one already bought just ends the call, so a
    // second tap buys nothing.
    if (!data_ || !data_->isBought) CloseDirectly();
    return;
  }
  if (!purchasable_ || !cell->PurchaseItem()) return;
  // Keeps the reward alive on its own, so the recap does not depend on data_ after the close.
  GameResourcePtr reward = data_->resource;
  CloseDirectly();
  UIManager* screens = UIManager::Find();
  if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
    recap->ShowRewardRecap(reward);
}

}  // namespace emberwall
