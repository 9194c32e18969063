/*
 * Builds one page for each chapter offer on sale and rebuilds the list after a claim. Refresh asks
 * the unlock manager for the offers and passes them to SetupSync, which destroys the old pages,
 * clones the prefab once per offer and resets the pager; each page picks the entry it shows in
 * Setup. While enabled, a page listens for claimed rewards, and a claim from its own offer goes
 * back to the sector as a full Refresh. Pages hold plain pointers to configs and entries they do
 * not own, so those must outlive the pages.
 */
#include "lobby/shop/ui_chapter_complete_sector.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/string_tables.h"
#include "lobby/shop/canvas_offers.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/shop_swipe_controller.h"
#include "lobby/shop/store_price.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

// ---- A page

void UIIAPChapterComplete::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnPurchase.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickPurchase(); });
  if (LocalizeStringEvent* name = lseName.Get()) name->ShowInOwnLabel(ember::Lifetime(*this));
}

void UIIAPChapterComplete::OnEnable() {
  CachedBehaviour::OnEnable();
  // Each enable makes a new token, so the subscription ends with the next disable. Tied to the
  // page itself, as the button in Awake is, it would gain one more listener at each enable.
  claim_token_ = std::make_shared<int>(0);
  IAP3LevelManager::OnEventRewardClaimed().Add(
      ember::Lifetime(claim_token_), [this](const EventRewardEntry& entry) { OnEventRewardClaimed(entry); });
}

void UIIAPChapterComplete::OnDisable() {
  claim_token_.reset();
  CachedBehaviour::OnDisable();
}

void UIIAPChapterComplete::ClearBundleContent() { cells_.Clear(); }

int UIIAPChapterComplete::RewardCount() const { return static_cast<int>(cells_.Count()); }

// A null sector leaves the stored one as it was. The entry and cells are reset before the offer is
// looked up, so a null cfg or an offer no longer available ends with no rewards and a disabled
// button.
void UIIAPChapterComplete::Setup(const IAPOfferUnlockDataConfig* cfg, UIBundleChapterCompleteSector* sector) {
  _cfg = cfg;
  if (sector) sector_ = *sector;
  _rewardData = cfg ? cfg->GetOfferData<IAPOfferChapterCompleteRewardDataConfig>() : nullptr;
  _rewardEntry = nullptr;
  ClearBundleContent();
  IAPOfferUnlockManager* offers = IAPOfferUnlockManager::Find();
  if (cfg && offers && offers->IsOfferAvailableForPurchase(cfg))
    _rewardEntry = offers->TryGetFirstPurchasableIapRewardEntry(cfg);
  if (_rewardEntry) {
    cells_.Show(_rewardEntry->rewards, GameResourcePrefab, tfBundleContent.Get(),
                EResourceType::RandomArtifactPiece);
    if (_rewardData) {
      if (imgIcon && !_rewardData->sprIcon.empty()) imgIcon->SetSprite(_rewardData->sprIcon);
    }
    // Store prices read in the player's currency, as everywhere in the shop.
    if (ember::ui::Label* price = txtPrice.Get())
      price->SetText(
          StorePriceText(_rewardEntry->iapPrice, StringTables::Current().SelectedLocale().value_or("en")));
    SetChapterName();
  }
  RefreshPurchaseStatus();
}

std::string UIIAPChapterComplete::GetChapterName() const {
  // The cast gives null for a missing condition as well as for one of another kind, so both end in
  // an empty string; chapter 7 gives "7".
  const auto* condition =
      _cfg ? dynamic_cast<const IAPOfferChapterCompleteConditionDataConfig*>(_cfg->Condition()) : nullptr;
  return condition ? std::to_string(condition->GetChapter()) : std::string();
}

void UIIAPChapterComplete::SetChapterName() {
  if (LocalizeStringEvent* name = lseName.Get()) {
    name->SetArguments({GetChapterName()});
    name->RefreshString();
  }
}

void UIIAPChapterComplete::RefreshPurchaseStatus() {
  // The null test comes first, so the claim manager is asked only about a real entry.
  if (ember::ui::Button* button = btnPurchase.Get())
    button->SetInteractable(_rewardEntry && IAP3LevelManager::CanClaimEventReward(_rewardEntry));
}

void UIIAPChapterComplete::OnClickPurchase() {
  UIManager* screens = UIManager::Find();
  if (!_cfg || !screens) return;
  if (CanvasChapterOffer* offer = screens->OpenUI<CanvasChapterOffer>()) offer->SetupOffer(_cfg);
}

bool UIIAPChapterComplete::IsRewardEntryInCurrentOffer(const EventRewardEntry& entry) const {
  if (!_rewardData) return false;
  // Compares ids rather than addresses, and looks through all the offer's packs, not just the one
  // on show.
  return std::ranges::any_of(_rewardData->eventRewardEntries,
                             [&entry](const EventRewardEntry& own) { return own.id == entry.id; });
}

void UIIAPChapterComplete::OnEventRewardClaimed(const EventRewardEntry& entry) {
  if (!IsRewardEntryInCurrentOffer(entry)) return;
  // A full rebuild: an offer sold out leaves the list.
  if (UIBundleChapterCompleteSector* sector = sector_.Get()) {
    // This rebuild destroys the page that is running this very call, so nothing after it may use
    // the page's members.
    sector->Refresh();
  } else {
    // A page set up without a sector renews itself alone and moves on to the next pack still for
    // sale.
    Setup(_cfg);
  }
}

// ---- The sector

UIIAPChapterComplete* UIBundleChapterCompleteSector::Page(int index) const {
  return index >= 0 && index < PageCount() ? uiBundles[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UIBundleChapterCompleteSector::SetupButtons() {
  // Refresh comes through here each time. Without the flag a second handler would be added, and
  // one press would turn two pages. The flag is set on the first call, so the buttons and the
  // swiper must be assigned before it.
  if (_isInitialized) return;
  _isInitialized = true;
  ember::Lifetime life(*this);
  ShopSwipeController* swiper = shopSwipeController.Get();
  if (btnPrev && swiper)
    btnPrev->onClick.Add(life, [this] {
      if (ShopSwipeController* live = shopSwipeController.Get()) live->Previous();
    });
  if (btnNext && swiper)
    btnNext->onClick.Add(life, [this] {
      if (ShopSwipeController* live = shopSwipeController.Get()) live->Next();
    });
  if (swiper) swiper->currentPage.Subscribe(life, [this](int page) { RefreshNavigationButtons(page); });
}

void UIBundleChapterCompleteSector::ClearBundles() {
  for (const auto& page : uiBundles) {
    if (UIIAPChapterComplete* live = page.Get()) live->GetNode().Destroy();
  }
  uiBundles.clear();
}

ember::Task<> UIBundleChapterCompleteSector::SetupSync() {
  Refresh();
  co_await ember::EndOfFrame();
}

void UIBundleChapterCompleteSector::SetupSync(const std::vector<const IAPOfferUnlockDataConfig*>& configs) {
  ClearBundles();
  // With no offer on sale the whole sector is hidden; a later rebuild that finds one shows it
  // again.
  GetNode().SetActive(!configs.empty());
  if (tfContainer && uiBundlePrefab) {
    for (const IAPOfferUnlockDataConfig* config : configs) {
      ember::Node& node = ember::Clone(*uiBundlePrefab, *tfContainer);
      node.SetActive(true);
      auto* page = node.GetComponent<UIIAPChapterComplete>();
      if (!page) throw std::logic_error("the chapter sector's page is no UIIAPChapterComplete");
      page->Setup(config, this);
      uiBundles.emplace_back(*page);
    }
  }
  if (ShopSwipeController* swiper = shopSwipeController.Get()) {
    // The pager is given at least one page, even for an empty list. The buttons are then refreshed
    // directly, because the page number can stay at 1 while the count goes from 1 to 3.
    swiper->Setup(std::max(1, PageCount()));
    RefreshNavigationButtons(swiper->currentPage.Value());
  } else {
    RefreshNavigationButtons(1);
  }
}

void UIBundleChapterCompleteSector::Refresh() {
  SetupButtons();
  IAPOfferUnlockManager* offers = IAPOfferUnlockManager::Find();
  SetupSync(offers ? offers->GetAllIAPChapterCompleteUnlock()
                   : std::vector<const IAPOfferUnlockDataConfig*>{});
}

void UIBundleChapterCompleteSector::RefreshNavigationButtons(int currentPage) {
  const int pages = PageCount();
  // Page numbers start at 1 here, while Page() counts from 0. With 3 pages, page 1 allows only
  // next, page 2 both and page 3 only previous; a single page allows neither.
  if (btnPrev) btnPrev->SetInteractable(pages > 1 && currentPage > 1);
  if (btnNext) btnNext->SetInteractable(pages > 1 && currentPage < pages);
}

}  // namespace emberwall
