// The shop's counters: ad-paid uses left today for each kind of ad offer, and how often each shop bundle
// was bought since the last daily refresh.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/shop_global_data_config.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/save_time.h"

namespace emberwall {

class AdsPurchaseSaveData {
 public:
  void Initialize(const AdsPurchaseDataConfig& row) {
    id = row.id;
    remainingAdViews.Set(row.amount);
  }
  bool CanWatchAd() const { return remainingAdViews.Value() > 0; }
  // No cooldown: nothing in the game reads nextAvailableTime, which is kept only for the file.
  void UseAd(double cooldown_seconds) {
    static_cast<void>(cooldown_seconds);
    if (remainingAdViews.Value() > 0) remainingAdViews.Set(remainingAdViews.Value() - 1);
  }

  EAdsPurchaseId id = EAdsPurchaseId::None;
  ember::Property<int> remainingAdViews{0};
  DateTime nextAvailableTime;  // stored with its default; nothing sets or reads it

  DESCRIBE(AdsPurchaseSaveData, void, id, remainingAdViews, nextAvailableTime)
};

class BundlePurchaseSaveData {
 public:
  BundlePurchaseSaveData() = default;
  explicit BundlePurchaseSaveData(std::string purchase_id) : purchaseId(std::move(purchase_id)) {}

  std::string purchaseId;
  int purchaseCount = 0;

  DESCRIBE(BundlePurchaseSaveData, void, purchaseId, purchaseCount)
};

// The talent gacha's record: it holds nothing, and no section stores it.
class ShopTalentGachaSaveData {
  DESCRIBE(ShopTalentGachaSaveData, void)
};

}  // namespace emberwall
