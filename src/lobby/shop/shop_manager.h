// The daily shop's rules. The manager keeps no data of its own: the daily items, gifts, black market, ad
// allowances and bundle counts live in the save's shop section and change through it. It starts the
// once-per-UTC-day refresh, carries out item purchases and gift claims, answers and spends the ad allowances,
// holds bundles to their daily limits and sells the shop's bundle rows through the claim engine.
//
// A purchase or a claim is paid and granted once: an item already bought, or no longer listed (the day
// turned while its pop-up was open), is refused, and so is a price the wallet cannot pay.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/shop_global_data_config.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace emberwall {

class AdsPurchaseSaveData;
class EventRewardEntryClaimer;
class ShopDailyGiftData;
class ShopDailyItemData;
class UserShopData;
struct BundleDataConfig;
struct DateTime;

// The shop's table: its bundles, ad allowances and daily stock; null before the tables are read.
const ShopGlobalDataConfig* ShopTable();

class ShopManager : public Singleton<ShopManager> {
 public:
  ShopManager();
  ~ShopManager() override;

  // Raised after every daily refresh.
  static ember::Event<>& OnRefreshShop() {
    static ember::Event<> event;
    return event;
  }
  // Raised when a bundle row's claim was recorded.
  static ember::Event<const EventRewardEntry&>& OnShopBundleClaimed() {
    static ember::Event<const EventRewardEntry&> event;
    return event;
  }
  // Raised when a purchase hands out hero pieces.
  static ember::Event<>& OnPurchaseHeroPiece() {
    static ember::Event<> event;
    return event;
  }

  // Takes the save's section, follows the UTC day and refreshes a shop not refreshed today.
  void Init() override;
  void CheckRefreshedToday();
  void RefreshShop();
  void RefreshBloodPath();

  // ---- The daily offers
  const std::vector<std::shared_ptr<ShopDailyItemData>>& GetDailyItems() const;
  const std::vector<std::shared_ptr<ShopDailyGiftData>>& GetDailyGifts() const;
  const std::vector<std::shared_ptr<ShopDailyItemData>>& GetBlackMarketItems() const;
  // New content at once, saved; the allowance is the caller's.
  void RefreshDailyItems();
  void RefreshDailyGifts();
  void RefreshBlackMarketItems();
  bool CanRefreshByGoldDailyItem() const;
  bool CanRefreshByGoldDailyGift() const;
  void UseRefreshDailyItemByGold();
  void UseRefreshDailyGiftByGold();
  // Whether `item` is still on sale: listed today and not bought.
  bool IsOnSale(const std::shared_ptr<ShopDailyItemData>& item) const;
  // Pays, grants, marks bought and saves; false, changing nothing, for an item not on sale or a price the
  // wallet cannot pay.
  bool PurchasedResource(const std::shared_ptr<ShopDailyItemData>& item);
  bool PurchasedBlackMarketHeroPiece(const std::shared_ptr<ShopDailyItemData>& item);
  // Grants and marks claimed; false for a gift already claimed. An ad gift's ad is its cell's, and a gift
  // whose ad ended after midnight replaced it is still granted.
  bool ClaimGift(const std::shared_ptr<ShopDailyGiftData>& gift);

  // ---- Ad allowances
  std::shared_ptr<AdsPurchaseSaveData> GetAdsPurchaseSaveData(EAdsPurchaseId id) const;
  bool CanWatchAd(EAdsPurchaseId id) const;
  void ConsumeAd(EAdsPurchaseId id);

  // ---- Bundles, limited per UTC day
  bool CanPurchaseBundle(const BundleDataConfig* config) const;
  int GetBundlePurchaseCount(const BundleDataConfig* config) const;
  // -1 without a limit.
  int GetBundleRemainingPurchaseCount(const BundleDataConfig* config) const;
  bool PurchaseBundle(const BundleDataConfig* config, bool consume_resource_require);
  // Unlimited and uncounted.
  void PurchaseBundle(const GameResourceList& rewards, const GameResourceList& requirements);

  EventRewardEntryClaimer& ShopBundleEntryClaimer();
  int GetShopBundleClaimCount(const EventRewardEntry* entry);
  bool CanClaimShopBundle(const EventRewardEntry* entry);
  bool TryClaimShopBundle(const EventRewardEntry* entry,
                          std::function<void(const GameResourceList& granted)> on_claimed);

 private:
  UserShopData* Section() const;
  bool Purchase(const std::shared_ptr<ShopDailyItemData>& item,
                const std::vector<std::shared_ptr<ShopDailyItemData>>& list, std::string_view reason);
  void OnRefreshByNextDay(DateTime date);

  std::shared_ptr<UserShopData> shop_;
  std::unique_ptr<EventRewardEntryClaimer> claimer_;
  std::optional<EventRewardEntry> last_claimed_;
  bool following_days_ = false;

  DESCRIBE(ShopManager, ember::Component)
};

}  // namespace emberwall
