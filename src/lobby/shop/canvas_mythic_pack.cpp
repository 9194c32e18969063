/*
 * Fills the pack's cells once from the bundle's rewards, shows its price or its purchased state,
 * and grants the rewards when the player buys. The record in the player's purchase data decides
 * the state: Refresh reads it to set the label and the button, and OnPurchase checks it again
 * before granting. The light's feedback starts whenever the screen is enabled and is stopped and
 * reset when it closes.
 */
#include "lobby/shop/canvas_mythic_pack.h"

#include "config/global_data_config_loader.h"
#include "config/iap_bundle_data_config.h"
#include "lobby/shop/canvas_offers.h"
#include "lobby/shop/store_price.h"
#include "player/user_data.h"
#include "player/user_iap_data.h"
#include "player/user_resource.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

void UIMythicPackResource::Setup(const GameResource& resource) {
  if (UIGameResource* cell = uiGameResource.Get()) cell->Setup(ShownResourceOf(resource));
}

const IAPBundleDataConfig* CanvasBlizzardQueenMythicPack::iapBundleDataConfig() {
  return GlobalDataConfigLoader::Ins().Table<IAPBundleDataConfig>("MythicPackDataConfig");
}

UserIAPData* CanvasBlizzardQueenMythicPack::IAPData() {
  UserData* data = UserResource::Data();
  return data ? data->IAPData.get() : nullptr;
}

void CanvasBlizzardQueenMythicPack::OnInit() {
  UICanvas::OnInit();
  AssignListeners();
  if (const IAPBundleDataConfig* bundle = iapBundleDataConfig()) {
    const GameResourceList& rewards = bundle->ResourceReward();
    // Stops at the end of the shorter list and skips a null reward: with 4 cells and 3 rewards,
    // the fourth cell is left as it was.
    for (std::size_t i = 0; i < mythicPackItems.size() && i < rewards.size(); ++i) {
      if (UIMythicPackResource* item = mythicPackItems[i].Get(); item && rewards[i]) item->Setup(*rewards[i]);
    }
  }
  Refresh();
}

void CanvasBlizzardQueenMythicPack::AssignListeners() {
  ember::Lifetime life(*this);
  for (const auto& close : {btnClose, btnOutside}) {
    if (ember::ui::Button* button = close.Get()) button->onClick.Add(life, [this] { CloseDirectly(); });
  }
  if (btnPreview) btnPreview->onClick.Add(life, [this] { OnClickPreview(); });
}

void CanvasBlizzardQueenMythicPack::Refresh() {
  const UserIAPData* iap = IAPData();
  const bool purchased = iap && iap->HasPurchasedIAPBundles(EIAPBundle::MythicPackM3);
  const IAPBundleDataConfig* bundle = iapBundleDataConfig();
  // A purchased pack gets its text even when the table is missing; an unpurchased one then keeps
  // the label it has.
  if (txtPrice && (purchased || bundle)) txtPrice->SetText(BundlePriceText(bundle, purchased));
  if (!btnPurchase) return;
  btnPurchase->SetInteractable(!purchased);
  // Refresh runs again after a purchase, so the flag keeps the handler from being added twice. A
  // pack already bought when the screen starts gets no handler at all.
  if (!purchased && !purchase_bound_) {
    btnPurchase->onClick.Add(ember::Lifetime(*this), [this] { OnPurchase(); });
    purchase_bound_ = true;
  }
}

void CanvasBlizzardQueenMythicPack::OnEnable() {
  UICanvas::OnEnable();
  if (UtilityFeedback* light = fbLight.Get()) light->PlayFeedbacksInstant();
}

void CanvasBlizzardQueenMythicPack::CloseDirectly() {
  if (UtilityFeedback* light = fbLight.Get()) {
    light->StopFeedback();
    light->ResetFeedbacks();
  }
  UICanvas::CloseDirectly();
}

void CanvasBlizzardQueenMythicPack::OnClickPreview() { OpenMythicPreview(previewHeroId); }

void CanvasBlizzardQueenMythicPack::OnPurchase() {
  UserIAPData* iap = IAPData();
  const IAPBundleDataConfig* bundle = iapBundleDataConfig();
  if (!iap || !bundle || iap->HasPurchasedIAPBundles(EIAPBundle::MythicPackM3)) return;
  // Recorded, then granted: both go to the disk in the same debounced write.
  iap->PurchaseIAPBundle(EIAPBundle::MythicPackM3);
  // The recap below shows what this call returns, not the bundle's configured list.
  const GameResourceList granted = UserResource::AddGameResource(bundle->ResourceReward());
  Refresh();
  CloseDirectly();
  UIManager* screens = UIManager::Find();
  if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
    recap->ShowRewardRecap(granted);
}

}  // namespace emberwall
