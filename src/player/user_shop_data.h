// The lobby shop's save section: the day's three offers (daily items, daily gifts, black market), the ad
// counters of ad-paid offers and the bundle purchase counts, all rolled again or reset once per UTC day by
// Refresh. The section rolls its own offers and keeps the bought marks; the shop manager decides when to
// refresh, grants the goods, takes the payment and asks for the save.
//
// Stored as "timeRefreshShop" followed by its properties, in the order of the field list below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/shop_offer_save_data.h"
#include "player/shop_purchase_counters.h"

namespace emberwall {

class UserLegionData;

class UserShopData {
 public:
  static constexpr std::string_view STR_RESOURCE_PATH = "GlobalConfig/ShopGlobalDataConfig";

  // A new save's shop; a new player's first fill passes no collection.
  void Initialize(const UserLegionData* legion, const ShopRollTables& tables);
  // The daily reset: every offer rolled again, ad counters and re-roll allowances restored, bundle counts
  // cleared. The free first refresh of the daily items is kept.
  void Refresh(const ShopRollTables& tables);
  bool IsRefreshedToday() const;
  // The bundle list always exists here, so there is nothing to make.
  void EnsureBundlePurchaseData() {}
  int GetBundlePurchaseCount(const std::string& purchase_id) const;
  void AddBundlePurchaseCount(const std::string& purchase_id);
  bool CanRefreshDailyItemForFree() const { return HasUsedFirstDailyRefreshFree; }
  void ConsumeFirstDailyRefreshFree() { HasUsedFirstDailyRefreshFree = false; }
  // Older files' hero- and artifact-piece items become plain items with specific goods; true when any did.
  bool NormalizeLegacyDailyItemData();
  // Drops null entries and makes missing records; true when it changed something.
  bool Normalize();

  ShopDailyItemSaveData& DailyItemSaveData() { return *dailyItemSaveData; }
  ShopDailyGiftSaveData& DailyGiftSaveData() { return *dailyGiftSaveData; }
  ShopBlackMarketSaveData& BlackMarketSaveData() { return *blackMarketSaveData; }

  ember::Property<int> timeRefreshShop{0};  // UTC day index of the last whole-shop refresh
  // True while the first free refresh of the daily items is still available.
  bool HasUsedFirstDailyRefreshFree = false;
  std::shared_ptr<ShopBlackMarketSaveData> blackMarketSaveData = std::make_shared<ShopBlackMarketSaveData>();
  std::shared_ptr<ShopDailyItemSaveData> dailyItemSaveData = std::make_shared<ShopDailyItemSaveData>();
  std::shared_ptr<ShopDailyGiftSaveData> dailyGiftSaveData = std::make_shared<ShopDailyGiftSaveData>();
  std::vector<std::shared_ptr<AdsPurchaseSaveData>> adsPurchaseDataList;
  std::vector<std::shared_ptr<BundlePurchaseSaveData>> bundlePurchaseDataList;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UserShopData, void)

 private:
  void RebuildAdCounters(const ShopGlobalDataConfig& shop);
};

}  // namespace emberwall
