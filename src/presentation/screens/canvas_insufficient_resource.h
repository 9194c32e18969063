// CanvasInsufficientResource tells the player they lack a resource (given the price's shortfall, which ones
// and how much) and offers to take them to the part of the shop that sells it. The asking screen and the shop
// sector are kept until the next Open; confirming closes both screens and, unless the shop is showing
// already, opens the shop on that sector (the blood path has a screen of its own).
#pragma once

#include <string>

#include "config/game_resource.h"
#include "engine/data/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

EMBER_ENUM(EShopSectorType, None = 0, Resource = 1, DailyGift = 2, DailyItem = 3, EnergyBundle = 4,
           GoldBundle = 5, GemBundle = 6, MythicBundle = 7, WavePass = 8, Bloodpath = 9, BlackMarket = 10,
           MembershipOffer = 11);

// The lobby's side of the redirect; the home screen fills it in. Unset, confirming only closes.
struct ShopRedirect {
  bool (*is_shop_open)() = nullptr;
  void (*open_blood_path)() = nullptr;
  void (*open_shop)(EShopSectorType sector) = nullptr;
};

class CanvasInsufficientResource : public UICanvas {
 public:
  ember::Ref<UICanvas> lastCanvas;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::Button> btnConfirm;
  ember::Ref<ember::ui::Label> txtMessage;

  void OnInit() override;
  void Open(UICanvas* canvas, EShopSectorType sector);
  // `missing` is what the wallet lacks (UserResource::Shortfall): the message lists each item and amount.
  void Open(UICanvas* canvas, EShopSectorType sector, const GameResourceList& missing);
  void Open(const GameResourcePtr& resource, UICanvas* canvas);
  using UICanvas::Open;
  void OnClickRedirectToShop();
  EShopSectorType Sector() const { return sector_; }

  // The message: the general line without a shortfall, else each missing item with its amount.
  static std::string MessageOf(const GameResourceList& missing);
  // The sector that sells a missing resource.
  static EShopSectorType SectorOf(const GameResource* resource);
  static void SetRedirect(ShopRedirect redirect);

  static void DescribeMore(ember::TypeInfo& info);

 private:
  void FitCard(bool withShop);

  EShopSectorType sector_ = EShopSectorType::None;

  DESCRIBE(CanvasInsufficientResource, UICanvas, btnClose, btnConfirm)
};

}  // namespace emberwall
