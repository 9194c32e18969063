// The shop's first sector: the chapter-complete offers that are on sale now, one page each, paged by its
// previous and next buttons. A page shows the rewards and price of its offer's first pack still for sale
// and the chapter it rewards; its button opens the chapter offer, where the packs are bought.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/event_reward_entry.h"
#include "config/iap_offer_unlock_data_config.h"
#include "engine/async/task.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "lobby/shop/reward_cells.h"
#include "lobby/shop/shop_swipe_controller.h"
#include "presentation/cached_behaviour.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

class UIBundleChapterCompleteSector;

class UIIAPChapterComplete final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgBg;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::Node> tfBundleContent;
  ember::Ref<ember::Node> GameResourcePrefab;  // the switched-off reward cell the rewards copy
  ember::Ref<LocalizeStringEvent> lseName;

  void Setup(const IAPOfferUnlockDataConfig* cfg, UIBundleChapterCompleteSector* sector = nullptr);
  void OnClickPurchase();
  void RefreshPurchaseStatus();
  // The flat chapter number of the offer's chapter-complete condition; empty for another condition.
  std::string GetChapterName() const;
  bool IsRewardEntryInCurrentOffer(const EventRewardEntry& entry) const;
  const EventRewardEntry* Entry() const { return _rewardEntry; }
  int RewardCount() const;

  DESCRIBE(UIIAPChapterComplete, CachedBehaviour, imgIcon, imgBg, btnPurchase, txtPrice, tfBundleContent,
           GameResourcePrefab, lseName)

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearBundleContent();
  void SetChapterName();
  void OnEventRewardClaimed(const EventRewardEntry& entry);

  const IAPOfferUnlockDataConfig* _cfg = nullptr;
  const IAPOfferChapterCompleteRewardDataConfig* _rewardData = nullptr;
  const EventRewardEntry* _rewardEntry = nullptr;
  ember::Ref<UIBundleChapterCompleteSector> sector_;
  std::shared_ptr<int> claim_token_;  // the claim listener lives while the page is on
  RewardCells cells_;
};

class UIBundleChapterCompleteSector final : public UIComponent {
 public:
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::Node> uiBundlePrefab;  // the switched-off page the offers copy
  ember::Ref<ShopSwipeController> shopSwipeController;
  ember::Ref<ember::ui::Button> btnPrev;
  ember::Ref<ember::ui::Button> btnNext;

  ember::Task<> SetupSync();
  void SetupSync(const std::vector<const IAPOfferUnlockDataConfig*>& configs);
  // A rebuild from the offers on sale now.
  void Refresh();
  void RefreshNavigationButtons(int currentPage);
  int PageCount() const { return static_cast<int>(uiBundles.size()); }
  UIIAPChapterComplete* Page(int index) const;

  DESCRIBE(UIBundleChapterCompleteSector, UIComponent, tfContainer, uiBundlePrefab, shopSwipeController,
           btnPrev, btnNext)

 private:
  void SetupButtons();
  void ClearBundles();

  std::vector<ember::Ref<UIIAPChapterComplete>> uiBundles;
  bool _isInitialized = false;
};

}  // namespace emberwall
