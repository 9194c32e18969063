// The shop's daily sectors: today's items for gold or gems, today's gifts, some free and some for a
// rewarded ad, and the black market's hero pieces, scrolls and essences for DevilStone. Each counts down to
// the next UTC midnight, when the shop refreshes itself, and offers two ways to replace its content early: an
// ad (a daily allowance of views) or a price (a daily allowance of paid refreshes). An item is bought through
// the confirmation pop-up; a gift is claimed from its cell.
//
// A refresh button is usable exactly while its allowance lasts: the rule is applied both ways, so the
// buttons come back after midnight with the sprites and colours they started with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/async/task.h"
#include "engine/core/property.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/ui_game_resource.h"
#include "shell/rewarded_ad_offer.h"

namespace emberwall {

class ShopDailyGiftData;
class ShopDailyItemData;

// What a shop item is called: a piece after its hero or artifact, any other item after its kind.
std::string ShopItemName(const GameResource& item);

// A refresh button's look while its allowance lasts, taken from the template once.
struct RefreshButtonLook {
  std::string sprite;
  ember::Color color;
  bool taken = false;
};

// One item cell; the confirmation pop-up calls PurchaseItem when the player confirms.
class UIDailyItemResource : public CachedBehaviour {
 public:
  static constexpr const char* STR_PURCHASE = "Purchased";

  ember::Ref<ember::Node> goSaleOff;
  ember::Ref<ember::Node> goPurchased;
  ember::Ref<ember::Node> goPrice;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Label> txtSaleOff;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<UIGameResource> uiGameResource;

  void Setup(std::shared_ptr<ShopDailyItemData> item, bool black_market);
  const std::shared_ptr<ShopDailyItemData>& Data() const { return data_; }
  // Buys through the shop: false, changing nothing, when the item is no longer on sale or cannot be paid.
  bool PurchaseItem();

  DESCRIBE(UIDailyItemResource, CachedBehaviour, goSaleOff, goPurchased, goPrice, btnPurchase, txtPrice,
           txtSaleOff, txtName, uiGameResource)

 protected:
  void Awake() override;

 private:
  void ShowBought(bool bought);

  std::shared_ptr<ShopDailyItemData> data_;
  bool black_market_ = false;
};

class UIDailyGiftResource : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::Node> goPurchased;
  ember::Ref<ember::Node> goAds;
  ember::Ref<ember::Node> goFree;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<UIGameResource> uiGameResource;

  void Setup(std::shared_ptr<ShopDailyGiftData> gift);
  void OnClickPurchaseItem();

  DESCRIBE(UIDailyGiftResource, CachedBehaviour, txtName, goPurchased, goAds, goFree, btnPurchase,
           uiGameResource)

 protected:
  void Awake() override;

 private:
  void ShowClaimed(bool claimed);

  std::shared_ptr<ShopDailyGiftData> gift_;
  RewardedAdOffer ad_;
};

// What the item and gift sectors share: the countdown, the ad and the paid refresh, and the cells in their
// slots.
class UIDailySectorBase : public UIComponent {
 public:
  std::vector<ember::Ref<ember::Node>> tfContainers;  // one slot per cell
  ember::Ref<ember::Node> resourcePrefab;             // the switched-off cell the slots copy
  ember::Ref<ember::ui::Label> txtCountdownRefresh;
  ember::Ref<ember::ui::Label> txtGoldRefreshRequire;
  ember::Ref<ember::ui::Label> txtGoldRefreshRemain;
  ember::Ref<ember::ui::Label> txtAdsRemain;
  ember::Ref<ember::ui::Button> btnRefreshByGold;
  ember::Ref<ember::ui::Button> btnPurchaseByAd;
  ember::Ref<ember::ui::Image> imgAds;   // the ad button's face
  ember::Ref<ember::ui::Image> imgGold;  // the paid button's face
  std::string icoNotEnough = "kit/button/grey";

  ember::Task<> SetupSync();
  // Re-reads counters, prices and cells, after a daily refresh.
  void Refresh();
  void OnClickRefreshByAds();
  void OnClickRefreshByGold();

 protected:
  void Awake() override;
  void Update() override;

  virtual int AdId() const = 0;  // EAdsPurchaseId
  virtual const char* AdPlacement() const = 0;
  virtual GameResourcePtr RefreshPrice() const = 0;
  virtual int GoldRefreshesLeft() const = 0;
  virtual int GoldRefreshesMax() const = 0;
  virtual void UseGoldRefresh() = 0;
  virtual void RollContent() = 0;
  virtual bool CountsAdQuests() const { return true; }
  virtual void BuildCells() = 0;

  template <typename Cell>
  Cell* SpawnCell(std::size_t slot);
  // One item cell per listed item, in the slots' order.
  void BuildItemCells(const std::vector<std::shared_ptr<ShopDailyItemData>>& items, bool black_market);
  void ClearCells();
  std::vector<ember::Ref<ember::Node>> cells_;

 private:
  void WriteCounters();
  void ApplyButtonRules();
  static void ApplyButtonRule(ember::ui::Button* button, ember::ui::Image* face, ember::ui::Label* counter,
                              const RefreshButtonLook& look, int left, const std::string& exhausted);

  RefreshButtonLook ad_look_;
  RefreshButtonLook gold_look_;
  RewardedAdOffer ad_;

 public:
  DESCRIBE(UIDailySectorBase, UIComponent, tfContainers, resourcePrefab, txtCountdownRefresh,
           txtGoldRefreshRequire, txtGoldRefreshRemain, txtAdsRemain, btnRefreshByGold, btnPurchaseByAd,
           imgAds, imgGold, icoNotEnough)
};

class UIDailyItemSector : public UIDailySectorBase {
 public:
  DESCRIBE(UIDailyItemSector, UIDailySectorBase)

 protected:
  int AdId() const override;
  const char* AdPlacement() const override { return "daily_item_refresh"; }
  GameResourcePtr RefreshPrice() const override;
  int GoldRefreshesLeft() const override;
  int GoldRefreshesMax() const override;
  void UseGoldRefresh() override;
  void RollContent() override;
  void BuildCells() override;
};

class UIDailyGiftSector : public UIDailySectorBase {
 public:
  DESCRIBE(UIDailyGiftSector, UIDailySectorBase)

 protected:
  int AdId() const override;
  const char* AdPlacement() const override { return "daily_gift_refresh"; }
  GameResourcePtr RefreshPrice() const override;
  int GoldRefreshesLeft() const override;
  int GoldRefreshesMax() const override;
  void UseGoldRefresh() override;
  void RollContent() override;
  void BuildCells() override;
};

// The black market: its own stock for DevilStone, new with the day, by an ad (which counts for no quest) or
// for gold.
class UIBlackMarket : public UIDailySectorBase {
 public:
  DESCRIBE(UIBlackMarket, UIDailySectorBase)

 protected:
  int AdId() const override;
  const char* AdPlacement() const override { return "daily_item_refresh"; }
  GameResourcePtr RefreshPrice() const override;
  int GoldRefreshesLeft() const override;
  int GoldRefreshesMax() const override;
  void UseGoldRefresh() override;
  void RollContent() override;
  bool CountsAdQuests() const override { return false; }
  void BuildCells() override;
};

}  // namespace emberwall
