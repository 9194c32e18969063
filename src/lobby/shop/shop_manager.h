// The shop and its daily items.
#pragma once

#include <memory>

#include "config/shop_global_data_config.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace emberwall {

class AdsPurchaseSaveData;

// TODO(shop): declared with neutral answers until it is built.
class ShopManager : public Singleton<ShopManager> {
 public:
  // Raised by the daily refresh, which renews every ad allowance.
  static ember::Event<>& OnRefreshShop() {
    static ember::Event<> event;
    return event;
  }
  // Raised when a purchase hands out hero pieces.
  static ember::Event<>& OnPurchaseHeroPiece() {
    static ember::Event<> event;
    return event;
  }
  // The day's ad allowance of a feature; none until the shop keeps them.
  std::shared_ptr<AdsPurchaseSaveData> GetAdsPurchaseSaveData(EAdsPurchaseId) const { return nullptr; }
  bool CanWatchAd(EAdsPurchaseId) const { return false; }
  void ConsumeAd(EAdsPurchaseId) {}

  DESCRIBE(ShopManager, ember::Component)
};

}  // namespace emberwall
