/*
 * Everything here turns on one question, whether the player's purchase data lists the 30-day
 * bundle. Until it does, the label holds the bundle's price and the button can be pressed; once it
 * does, the label counts down to the premium's end. Refresh sets up both and then calls Update,
 * which rewrites the countdown from then on. A purchase and the premium's end event both lead back
 * to Refresh.
 */
#include "lobby/shop/canvas_monthly_premium.h"

#include "config/global_data_config_loader.h"
#include "config/iap_bundle_data_config.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "player/user_data.h"
#include "player/user_iap_data.h"
#include "player/user_resource.h"

namespace emberwall {

UserIAPData* CanvasMonthlyPremium::IAPData() {
  UserData* data = UserResource::Data();
  return data ? data->IAPData.get() : nullptr;
}

bool CanvasMonthlyPremium::Owned() const {
  const UserIAPData* iap = IAPData();
  return iap && iap->HasPurchasedIAPBundles(EIAPBundle::Vip30DayPack);
}

void CanvasMonthlyPremium::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  for (const auto& close : {btnClose, btnOutsideClick}) {
    if (ember::ui::Button* button = close.Get()) button->onClick.Add(life, [this] { CloseDirectly(); });
  }
  if (btnPurchase) btnPurchase->onClick.Add(life, [this] { OnClickPurchase(); });
  Refresh();
  if (UserIAPData* iap = IAPData()) iap->OnPremiumEnd.Add(life, [this] { Refresh(); });
}

void CanvasMonthlyPremium::Refresh() {
  const bool owned = Owned();
  if (!owned && txtPrice) {
    if (const Vip30DaysDataConfig* bundle = GlobalDataConfigLoader::Ins().Vip30DaysDataConfig())
      txtPrice->SetText(bundle->GetPriceString());
  }
  if (btnPurchase) btnPurchase->SetInteractable(!owned);
  Update();
}

void CanvasMonthlyPremium::Update() {
  // Owned() is false without player data, so past this check the purchase data below cannot be
  // null.
  if (!Owned() || !txtPrice) return;
  const UserIAPData* iap = IAPData();
  txtPrice->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::TimeUntilUtc(iap->premiumEndUTC)));
}

void CanvasMonthlyPremium::OnClickPurchase() {
  UserIAPData* iap = IAPData();
  if (!iap || Owned()) return;
  iap->ActivatePremium();
  Refresh();
}

}  // namespace emberwall
