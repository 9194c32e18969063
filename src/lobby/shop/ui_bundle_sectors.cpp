/*
 * Shows the shop's gem, gold and energy rows as cards and starts their claims. A sector clones its
 * prefab for each row and gives the card a pointer to that row; Refresh then fills in the icon,
 * amount and price, and Update the remaining count and whether the row can be bought. A click goes
 * through ShopManager, and the claim's callback opens the reward recap.
 */
#include "lobby/shop/ui_bundle_sectors.h"

#include <algorithm>

#include "config/color_global_data_config.h"
#include "config/shop_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/layout_group.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "lobby/home/canvas_notification_main_menu.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/shop/store_price.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

// ---- Cards

void UIBundle::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnPurchase.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickPurchase(); });
}

void UIBundle::OnEnable() {
  CachedBehaviour::OnEnable();
  // May run before Setup, since the sector activates the clone first; Refresh then returns for
  // want of an entry.
  Refresh();
}

void UIBundle::Setup(const EventRewardEntry& entry) {
  // Keeps the row's address, not a copy, so the row must outlive the card or be replaced by
  // another Setup.
  entry_ = &entry;
  Refresh();
}

bool UIBundle::CanPay() const {
  if (!entry_) return false;
  // Only a currency row with a cost depends on the wallet. One without a cost is payable, in line
  // with the "Free" text Refresh gives it.
  if (entry_->claimMethod != ClaimMethod::SpendCurrency || !entry_->cost) return true;
  return UserResource::IsEnoughResource(entry_->cost);
}

bool UIBundle::IsShopBundleLimitReached() const {
  ShopManager* shop = ShopManager::Find();
  // A maxClaimCount below 1 means no limit, so it is never reached.
  return entry_ && shop && entry_->maxClaimCount >= 1 &&
         shop->GetShopBundleClaimCount(entry_) >= entry_->maxClaimCount;
}

void UIBundle::Refresh() {
  if (!entry_) return;
  GameResourcePtr shown;
  for (const GameResourcePtr& reward : entry_->rewards) {
    if (!reward || reward->IsType(EResourceType::None)) continue;
    // The first real reward is a fallback that the preferred type replaces: with gems preferred,
    // gold then gems shows the gems, while gold alone shows the gold.
    if (!shown || reward->IsType(preferred)) shown = reward;
    if (reward->IsType(preferred)) break;
  }
  if (ember::ui::Image* icon = imgIcon.Get(); icon && !entry_->sprIcon.empty())
    icon->SetSprite(entry_->sprIcon);
  if (ember::ui::Label* amount = txtAmount.Get(); amount && shown)
    amount->SetText(shown->GetAmount().RoundToInt().ToStringUI());
  SetShown(goAds, entry_->claimMethod == ClaimMethod::WatchAd);
  if (ember::ui::Label* price = txtPrice.Get()) {
    if (entry_->claimMethod == ClaimMethod::IAP) {
      price->SetText(
          StorePriceText(entry_->iapPrice, StringTables::Current().SelectedLocale().value_or("en")));
    } else if (entry_->claimMethod == ClaimMethod::SpendCurrency && entry_->cost) {
      price->SetText(std::string(ToRichTextTag(entry_->cost->GetResourceType())) + " " +
                     entry_->cost->GetAmount().ToStringUI());
    } else {
      // Ad rows land here too, beside their ad mark, as do currency rows without a cost.
      price->SetText(ExtensionLocalization::GetString("Shop", "Free", "Free"));
    }
  }
  Update();
}

void UIBundle::Update() {
  if (!entry_) return;
  ShopManager* shop = ShopManager::Find();
  if (ember::ui::Label* count = txtCount.Get()) {
    count->GetNode().SetActive(entry_->maxClaimCount >= 1);
    if (entry_->maxClaimCount >= 1 && shop) {
      // A limit of 3 with 1 claim reads "2/3"; a count above the limit reads "0/3" rather than a
      // negative number.
      const int left = std::max(0, entry_->maxClaimCount - shop->GetShopBundleClaimCount(entry_));
      count->SetText(std::to_string(left) + "/" + std::to_string(entry_->maxClaimCount));
    }
  }
  const bool can_pay = CanPay();
  // Without a shop manager this is false, so the card shows its not-enough state.
  const bool can_buy = shop && shop->CanClaimShopBundle(entry_) && can_pay;
  SetShown(goEnough, can_buy);
  SetShown(goNotEnough, !can_buy);
  if (ember::ui::Label* price = txtPrice.Get(); price && entry_->claimMethod == ClaimMethod::SpendCurrency)
    price->color = can_pay ? ember::Color::White() : NotEnoughTextColour();
}

void UIBundle::OnClickPurchase() {
  ShopManager* shop = ShopManager::Find();
  if (!entry_ || !shop) return;
  // Tested before the wallet, so a used-up row explains itself even to a player who could not pay.
  // A short wallet ends the click without a notice.
  if (IsShopBundleLimitReached()) {
    UIManager* screens = UIManager::Find();
    if (auto* notice = screens ? screens->OpenUI<CanvasNotificationMainMenu>() : nullptr)
      notice->ShowLimitReachText();
    return;
  }
  if (!CanPay()) return;
  // The callback captures nothing from the card, so it does not matter whether the card still
  // exists when the claim completes.
  shop->TryClaimShopBundle(entry_, [](const GameResourceList& granted) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(granted);
  });
}

// ---- Sectors

ember::Task<> UIBundleSector::SetupSync() {
  const std::vector<EventRewardEntry>* rows = Rows();
  // A missing table, container or prefab makes no cards, but the task still finishes after the
  // frame's wait.
  if (rows && tfContainer && uiBundlePrefab) {
    for (const EventRewardEntry& row : *rows) {
      ember::Node& node = ember::Clone(*uiBundlePrefab, *tfContainer);
      node.SetName(row.id);
      node.SetActive(true);
      if (UIBundle* card = node.GetComponent<UIBundle>()) {
        // Set before Setup, whose Refresh already picks the shown reward by it.
        card->preferred = Preferred();
        card->Setup(row);
        bundles_.emplace_back(*card);
      }
    }
  }
  // A short list stands in the middle rather than in the first columns of a full row.
  if (ember::ui::Grid* grid = tfContainer ? tfContainer->GetComponent<ember::ui::Grid>() : nullptr;
      grid && rows && !rows->empty())
    grid->count = std::min(grid->count, static_cast<int>(rows->size()));
  co_await ember::NextFrame();
}

void UIBundleSector::Refresh() {
  // Cards are held by reference, and one that no longer resolves is skipped.
  for (const ember::Ref<UIBundle>& card : bundles_)
    if (UIBundle* shown = card.Get()) shown->Refresh();
}

const std::vector<EventRewardEntry>* UIBundleEnergySector::Rows() const {
  const ShopGlobalDataConfig* table = ShopTable();
  // Points into the table itself, which is what lets the cards keep row addresses; null means no
  // cards are made.
  return table ? &table->energyShop : nullptr;
}

const std::vector<EventRewardEntry>* UIBundleGoldSector::Rows() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? &table->goldShop : nullptr;
}

const std::vector<EventRewardEntry>* UIBundleGemSector::Rows() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? &table->gemShop : nullptr;
}

}  // namespace emberwall
