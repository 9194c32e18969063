// The shop's three offers of the day, each with the UTC day index of its last refresh and the paid re-rolls
// left today: the daily items, the daily gifts and the black market. An offer counts as refreshed while its
// stored day is today or later, so a clock set back does not roll it again.
//
// The rolls draw from the shop table's weighted tables; the lookups they need come in one ShopRollTables.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/shop_daily_gift_data.h"
#include "player/shop_daily_item_data.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;
class ShopGlobalDataConfig;
class UserLegionData;

struct ShopRollTables {
  const ShopGlobalDataConfig& shop;
  const HeroBasicStatGlobalDataConfig& heroes;
  // An artifact of the tier from the artifact table; none when the tier has none.
  std::function<std::optional<int>(HeroTier)> random_artifact_by_tier;
};

// Shared by the three offers: today or later counts as refreshed, and the paid re-rolls stop at 0.
bool IsRefreshedOnOrAfterToday(int refresh_day);
void UseOneRefresh(ember::Property<int>& remaining);

class ShopDailyItemSaveData {
 public:
  bool IsRefreshedToday() const { return IsRefreshedOnOrAfterToday(timeRefreshDailyItems.Value()); }
  // Refreshed today, with `max_time_refresh` paid re-rolls.
  void Initialize(int max_time_refresh);
  bool CanRefreshByGold() const { return remainingRefreshByGold.Value() > 0; }
  void UseRefreshByGold() { UseOneRefresh(remainingRefreshByGold); }
  bool GeneratedDailyItems() const { return !dailyItems.empty(); }
  void SaveRefreshTimeDailyItems();
  void RemoveCurrentDailyItems() { dailyItems.clear(); }
  // Exactly `amount` rolls; a roll of None, Gold, Gem or Energy adds nothing. Throws std::out_of_range for
  // a kind the daily shop cannot sell.
  void GenerateRandomDailyItems(int amount, const ShopRollTables& tables);
  void PurchasedDailyItem(const ShopDailyItemDataPtr& item);

  ember::Property<int> timeRefreshDailyItems{0};  // UTC day index
  ember::Property<int> remainingRefreshByGold{0};
  std::vector<ShopDailyItemDataPtr> dailyItems;

  DESCRIBE(ShopDailyItemSaveData, void, timeRefreshDailyItems, remainingRefreshByGold, dailyItems)
};

class ShopBlackMarketSaveData {
 public:
  bool IsRefreshedToday() const { return IsRefreshedOnOrAfterToday(timeRefreshBlackMarket.Value()); }
  // Refreshed today, with `max_time_refresh` paid re-rolls.
  void Initialize(int max_time_refresh);
  bool CanRefreshByGold() const { return remainingRefreshByGold.Value() > 0; }
  void UseRefreshByGold() { UseOneRefresh(remainingRefreshByGold); }
  void RemoveCurrentBlackMarketItems() { blackMarketItems.clear(); }
  // Up to `amount` items within amount x 10 rolls. A Mythic hero piece goes to a mythic hero the player
  // owns, from `legion` or, when none is given, the save's own collection; with neither it adds nothing.
  void GenerateRandomBlackMarketItems(int amount, const UserLegionData* legion, const ShopRollTables& tables);
  // An item not in the list is ignored.
  void PurchasedItem(const ShopDailyItemDataPtr& item);

  ember::Property<int> timeRefreshBlackMarket{0};  // UTC day index
  ember::Property<int> remainingRefreshByGold{0};
  std::vector<ShopDailyItemDataPtr> blackMarketItems;

  DESCRIBE(ShopBlackMarketSaveData, void, timeRefreshBlackMarket, remainingRefreshByGold, blackMarketItems)
};

class ShopDailyGiftSaveData {
 public:
  bool IsRefreshedToday() const { return IsRefreshedOnOrAfterToday(timeRefreshDailyItems.Value()); }
  // Refreshed today, with `max_time_refresh` paid re-rolls, the day's allowance.
  void Initialize(int max_time_refresh);
  bool CanRefreshByGold() const { return remainingRefreshByGold.Value() > 0; }
  void UseRefreshByGold() { UseOneRefresh(remainingRefreshByGold); }
  bool GeneratedDailyItems() const { return !dailyGifts.empty(); }
  void SaveRefreshTimeDailyItems();
  void RemoveCurrentDailyGift() { dailyGifts.clear(); }
  void GenerateRandomDailyGift(int free_amount, int ads_amount, const ShopGlobalDataConfig& shop);
  // `amount` gifts of one claim type, each a copy of a uniform pick from the table's gift list.
  void GenerateRandomDailyGift(int amount, EShopDailyGiftClaimType claim_type,
                               const ShopGlobalDataConfig& shop);
  void ClaimDailyGift(const ShopDailyGiftDataPtr& gift);

  ember::Property<int> timeRefreshDailyItems{0};
  ember::Property<int> maxTimeRefreshByGold{0};
  ember::Property<int> remainingRefreshByGold{0};
  std::vector<ShopDailyGiftDataPtr> dailyGifts;

  DESCRIBE(ShopDailyGiftSaveData, void, timeRefreshDailyItems, maxTimeRefreshByGold, remainingRefreshByGold,
           dailyGifts)
};

}  // namespace emberwall
