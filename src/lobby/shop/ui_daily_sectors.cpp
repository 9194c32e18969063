/*
 * Runs the shop's three daily sectors from one base class, with each sector supplying its price,
 * allowances, stock and cells. Refresh is the single way to redraw: it writes the counters, sets
 * the button looks, destroys the cells and has the sector build new ones. Both early refreshes
 * follow the same path: spend the ad view or the price, roll new content, then Refresh. Cells
 * share ownership of their item or gift, so a claim waiting for its ad still has its gift after
 * the cell is rebuilt. Awake must come before the first Refresh, since it records the looks that
 * the button rules restore.
 */
#include "lobby/shop/ui_daily_sectors.h"

#include <algorithm>
#include <stdexcept>

#include "config/artifact_global_data_config.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/shop_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/shop/canvas_confirm_purchase.h"
#include "lobby/shop/shop_manager.h"
#include "player/shop_daily_gift_data.h"
#include "player/shop_daily_item_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_shop_data.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_service_manager.h"

namespace emberwall {
namespace {

// Null when the save manager, its user data or the shop section is absent. The allowance getters
// below turn that into 0, which greys the paid button.
UserShopData* ShopSection() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->ShopData.get() : nullptr;
}

std::string Counter(int left, int max) { return std::to_string(left) + "/" + std::to_string(max); }

std::string PriceText(const GameResource& price) {
  return std::string(ToRichTextTag(price.GetResourceType())) + " " + price.GetAmount().ToStringUI();
}

void SetText(const ember::Ref<ember::ui::Label>& label, std::string text) {
  if (ember::ui::Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

std::string ShopItemName(const GameResource& item) {
  // Pieces are recognised by class before the general case, because their resource type would name
  // only the kind, not the hero or artifact. Without the artifact table the name is empty.
  if (const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(&item))
    return HeroBasicStatGlobalDataConfig::GetHeroNameById(piece->HeroId.Value());
  if (const auto* piece = dynamic_cast<const GameResourceArtifactPiece*>(&item)) {
    GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
    const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
    return artifacts ? artifacts->GetArtifactNameById(piece->ArtifactIdInt()) : std::string();
  }
  return ExtensionLocalization::GetEnumString("ResourceType", item.GetResourceType(), "");
}

// ---- Item cell

void UIDailyItemResource::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnPurchase.Get()) {
    button->onClick.Add(ember::Lifetime(*this), [this] {
      UIManager* screens = UIManager::Find();
      CanvasConfirmPurchase* confirm = screens ? screens->OpenUI<CanvasConfirmPurchase>() : nullptr;
      // Nothing is paid here: the pop-up gets the item and this cell. data_ is read at the press,
      // so a cell set up again offers its new item.
      if (confirm && data_) confirm->ShowConfirmPurchaseResource(data_, this);
    });
  }
}

void UIDailyItemResource::Setup(std::shared_ptr<ShopDailyItemData> item, bool black_market) {
  data_ = std::move(item);
  black_market_ = black_market;
  // The lines below dereference the resource and the first requirement without further tests, so a
  // broken item must stop here. The exception is recorded and not thrown: this cell is hidden and
  // BuildItemCells goes on to the next item.
  if (!data_ || !data_->resource || data_->resourceRequirements.empty() || !data_->resourceRequirements[0]) {
    ErrorReportingService::RecordException(
        std::make_exception_ptr(
            std::runtime_error("Daily shop item is missing its resource or price requirement.")),
        "DailyShop", "Setting up resource item");
    GetNode().SetActive(false);
    return;
  }
  SetText(txtPrice, PriceText(*data_->resourceRequirements[0]));
  SetText(txtName, ShopItemName(*data_->resource));
  if (UIGameResource* cell = uiGameResource.Get()) cell->Setup(ShownResourceOf(*data_->resource));
  // The badge treats saleOff as the part of the price that remains, so 0.7 shows -30% and 1 or
  // more shows no badge.
  const bool discounted = data_->saleOff < 1;
  SetShown(goSaleOff, discounted);
  if (discounted) {
    // Rounding has to come before the cast: in doubles, a saleOff of 0.9 gives 9.999999999999998,
    // which a bare cast would cut to 9.
    const int percent = static_cast<int>(RoundHalfEven((1.0 - data_->saleOff) * 100.0));
    SetText(txtSaleOff, "<color=#EFFF0C>-" + std::to_string(percent) + "%</color>");
  }
  ShowBought(data_->isBought);
}

void UIDailyItemResource::ShowBought(bool bought) {
  if (ember::ui::Button* button = btnPurchase.Get()) button->SetInteractable(!bought);
  SetShown(goPurchased, bought);
  SetShown(goPrice, !bought);
}

bool UIDailyItemResource::PurchaseItem() {
  ShopManager* shop = ShopManager::Find();
  if (!shop || !data_) return false;
  // Both stocks use this same cell, so the flag given to Setup decides which purchase call handles
  // the item.
  const bool bought =
      black_market_ ? shop->PurchasedBlackMarketHeroPiece(data_) : shop->PurchasedResource(data_);
  // The achievement and the bought look wait for the shop's yes, so a refused purchase leaves the
  // cell as it was. A black market purchase counts for the same achievement.
  if (!bought) return false;
  if (QuestManager* quests = QuestManager::Find())
    quests->NotifyAchievement(EAchievementTarget::PurchaseDailyShopItem, 1, true);
  ShowBought(true);
  return true;
}

// ---- Gift cell

void UIDailyGiftResource::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnPurchase.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickPurchaseItem(); });
}

void UIDailyGiftResource::Setup(std::shared_ptr<ShopDailyGiftData> gift) {
  gift_ = std::move(gift);
  // A missing gift only hides the cell; unlike the item cell, nothing is reported.
  if (!gift_ || !gift_->resource) {
    GetNode().SetActive(false);
    return;
  }
  const bool by_ad = gift_->claimType == EShopDailyGiftClaimType::Ads;
  SetShown(goAds, by_ad);
  SetShown(goFree, !by_ad);
  SetText(txtName, ShopItemName(*gift_->resource));
  if (UIGameResource* cell = uiGameResource.Get()) cell->Setup(ShownResourceOf(*gift_->resource));
  ShowClaimed(gift_->isBought);
}

void UIDailyGiftResource::ShowClaimed(bool claimed) {
  if (ember::ui::Button* button = btnPurchase.Get()) {
    button->SetInteractable(!claimed);
    button->GetNode().SetActive(!claimed);
  }
  SetShown(goPurchased, claimed);
}

void UIDailyGiftResource::OnClickPurchaseItem() {
  // Stops a press on a gift already claimed before an ad is started for it.
  if (!gift_ || gift_->isBought) return;
  // The gift itself is held by the ad's reward, not this cell: midnight may replace the cell meanwhile.
  ember::Ref<UIDailyGiftResource> self(*this);
  auto claim = [self, gift = gift_] {
    ShopManager* shop = ShopManager::Find();
    // The shop decides at the moment of the claim, which for an ad gift is after the ad. If it
    // refuses, the cell keeps its look and no recap opens.
    if (!shop || !shop->ClaimGift(gift)) return;
    // Only the cell's look depends on the cell being alive. The recap below opens from the gift
    // itself, so the player sees the reward even when the cell has been replaced.
    if (UIDailyGiftResource* cell = self.Get()) cell->ShowClaimed(true);
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(gift->resource);
  };
  if (gift_->claimType != EShopDailyGiftClaimType::Ads) {
    claim();
    return;
  }
  GameServiceManager::Ins().ExecuteOnlineAction(ember::Lifetime(*this),
                                                [this, claim] { ad_.Show("daily_gift_resource", claim); });
}

// ---- Sectors

void UIDailySectorBase::Awake() {
  UIComponent::Awake();
  if (ember::ui::Button* button = btnPurchaseByAd.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickRefreshByAds(); });
  if (ember::ui::Button* button = btnRefreshByGold.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickRefreshByGold(); });
  // Copies the looks before any rule has changed them. Taken after a button was greyed, they would
  // hold the grey look, and a renewed allowance could not bring back the original.
  auto take = [](RefreshButtonLook& look, ember::ui::Image* face, ember::ui::Label* counter) {
    if (face) look.sprite = face->sprite;
    if (counter) look.color = counter->color;
    look.taken = true;
  };
  take(ad_look_, imgAds.Get(), txtAdsRemain.Get());
  take(gold_look_, imgGold.Get(), txtGoldRefreshRemain.Get());
}

ember::Task<> UIDailySectorBase::SetupSync() {
  Refresh();
  co_await ember::NextFrame();
}

void UIDailySectorBase::Refresh() {
  WriteCounters();
  ApplyButtonRules();
  // The old cells must go before the new ones are built: SpawnCell adds to the same list, so
  // clearing afterwards would destroy the new cells too.
  ClearCells();
  BuildCells();
}

void UIDailySectorBase::WriteCounters() {
  ShopManager* shop = ShopManager::Find();
  const ShopGlobalDataConfig* table = ShopTable();
  if (!shop || !table) return;
  auto record = shop->GetAdsPurchaseSaveData(static_cast<EAdsPurchaseId>(AdId()));
  // A missing ad record counts as 0 views left, here and in ApplyButtonRules. With 2 left of 5 the
  // counter reads "2/5".
  SetText(txtAdsRemain, Counter(record ? record->remainingAdViews.Value() : 0,
                                table->GetMaxTimeRefreshByAds(static_cast<EAdsPurchaseId>(AdId()))));
  SetText(txtGoldRefreshRemain, Counter(GoldRefreshesLeft(), GoldRefreshesMax()));
  if (GameResourcePtr price = RefreshPrice()) {
    SetText(txtGoldRefreshRequire, PriceText(*price));
    if (ember::ui::Label* label = txtGoldRefreshRequire.Get())
      label->color = UserResource::IsEnoughResource(price) ? ember::Color::White() : NotEnoughTextColour();
  }
}

void UIDailySectorBase::ApplyButtonRule(ember::ui::Button* button, ember::ui::Image* face,
                                        ember::ui::Label* counter, const RefreshButtonLook& look, int left,
                                        const std::string& exhausted) {
  // Only the allowance decides whether the button works. A player who cannot afford the paid
  // refresh still has a live button with the price in the warning colour, and TryConsume turns the
  // press down.
  const bool usable = left > 0;
  if (button) button->SetInteractable(usable);
  if (face) face->SetSprite(usable ? look.sprite : exhausted);
  if (counter) counter->color = usable ? look.color : NotEnoughTextColour();
}

void UIDailySectorBase::ApplyButtonRules() {
  ShopManager* shop = ShopManager::Find();
  auto record = shop ? shop->GetAdsPurchaseSaveData(static_cast<EAdsPurchaseId>(AdId())) : nullptr;
  ApplyButtonRule(btnPurchaseByAd.Get(), imgAds.Get(), txtAdsRemain.Get(), ad_look_,
                  record ? record->remainingAdViews.Value() : 0, icoNotEnough);
  ApplyButtonRule(btnRefreshByGold.Get(), imgGold.Get(), txtGoldRefreshRemain.Get(), gold_look_,
                  GoldRefreshesLeft(), icoNotEnough);
}

// Runs each frame but touches only the countdown and the price colour. Reaching midnight triggers
// nothing here; new counters and cells appear when Refresh is called.
void UIDailySectorBase::Update() {
  if (ember::ui::Label* label = txtCountdownRefresh.Get())
    label->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextDay()));
  // The price's colour follows the wallet.
  if (GameResourcePtr price = RefreshPrice()) {
    if (ember::ui::Label* label = txtGoldRefreshRequire.Get())
      label->color = UserResource::IsEnoughResource(price) ? ember::Color::White() : NotEnoughTextColour();
  }
}

void UIDailySectorBase::OnClickRefreshByAds() {
  ShopManager* shop = ShopManager::Find();
  const auto id = static_cast<EAdsPurchaseId>(AdId());
  // The press is ignored while this sector's ad is showing or when no view is left, so an ad is
  // not started for a refresh that could not be granted.
  if (!shop || ad_.IsShowing() || !shop->CanWatchAd(id)) return;
  ember::Ref<UIDailySectorBase> self(*this);
  GameServiceManager::Ins().ExecuteOnlineAction(ember::Lifetime(*this), [this, self, id] {
    ad_.Show(AdPlacement(), [self, id] {
      UIDailySectorBase* sector = self.Get();
      ShopManager* shop = ShopManager::Find();
      // Checked again because time has passed since the press: the sector may be gone, or the
      // allowance may have changed while the ad ran.
      if (!sector || !shop || !shop->CanWatchAd(id)) return;
      // The view is spent only once the ad has earned its reward. The roll comes before the save
      // so that the save is made after both changes, and Refresh comes last to draw the new stock
      // and the lowered counter.
      shop->ConsumeAd(id);
      sector->RollContent();
      if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("RefreshByAds");
      if (sector->CountsAdQuests()) {
        if (QuestManager* quests = QuestManager::Find()) {
          quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
          quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, false);
          quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
        }
      }
      sector->Refresh();
    });
  });
}

void UIDailySectorBase::OnClickRefreshByGold() {
  GameResourcePtr price = RefreshPrice();
  // TryConsume stands last because it takes the payment: a missing price or a used-up allowance
  // must end the call before the wallet is touched.
  if (!price || GoldRefreshesLeft() <= 0 || !UserResource::TryConsume(price)) return;
  // The allowance is lowered and the stock rolled before Refresh, which reads both.
  UseGoldRefresh();
  RollContent();
  Refresh();
}

void UIDailySectorBase::ClearCells() {
  for (const ember::Ref<ember::Node>& cell : cells_)
    if (ember::Node* node = cell.Get()) node->Destroy();
  cells_.clear();
}

template <typename Cell>
Cell* UIDailySectorBase::SpawnCell(std::size_t slot) {
  // Items beyond the slots, or meant for an unset slot, get no cell: 8 items with 6 slots fill 6.
  if (slot >= tfContainers.size() || !tfContainers[slot] || !resourcePrefab) return nullptr;
  ember::Node& node = ember::Clone(*resourcePrefab, *tfContainers[slot]);
  node.SetActive(true);
  // Recorded before the component lookup, so that ClearCells also removes a clone that lacks the
  // wanted component.
  cells_.emplace_back(node);
  return node.GetComponent<Cell>();
}

void UIDailySectorBase::BuildItemCells(const std::vector<std::shared_ptr<ShopDailyItemData>>& items,
                                       bool black_market) {
  // The item's index is also its slot, so a slot that yields no cell does not shift the items
  // after it.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (UIDailyItemResource* cell = SpawnCell<UIDailyItemResource>(i)) cell->Setup(items[i], black_market);
}

// ---- Daily items

int UIDailyItemSector::AdId() const { return static_cast<int>(EAdsPurchaseId::DailyItem); }

GameResourcePtr UIDailyItemSector::RefreshPrice() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? table->GetRefreshDailyItemResourceRequirement() : nullptr;
}

int UIDailyItemSector::GoldRefreshesLeft() const {
  UserShopData* shop = ShopSection();
  return shop ? shop->DailyItemSaveData().remainingRefreshByGold.Value() : 0;
}

int UIDailyItemSector::GoldRefreshesMax() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? table->maxTimeRefreshByGold : 0;
}

void UIDailyItemSector::UseGoldRefresh() {
  if (ShopManager* shop = ShopManager::Find()) shop->UseRefreshDailyItemByGold();
}

void UIDailyItemSector::RollContent() {
  // Replaces only the shop's stock. The cells on screen keep the old items until Refresh rebuilds
  // them, and the same holds for the other two sectors.
  if (ShopManager* shop = ShopManager::Find()) shop->RefreshDailyItems();
}

void UIDailyItemSector::BuildCells() {
  if (ShopManager* shop = ShopManager::Find()) BuildItemCells(shop->GetDailyItems(), false);
}

// ---- Daily gifts

int UIDailyGiftSector::AdId() const { return static_cast<int>(EAdsPurchaseId::DailyGift); }

GameResourcePtr UIDailyGiftSector::RefreshPrice() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? table->GetRefreshDailyGiftResourceRequirement() : nullptr;
}

int UIDailyGiftSector::GoldRefreshesLeft() const {
  UserShopData* shop = ShopSection();
  return shop ? shop->DailyGiftSaveData().remainingRefreshByGold.Value() : 0;
}

// The maximum comes from the save here, while the other two sectors read theirs from the shop
// table. Without a shop section the paid counter therefore reads "0/0".
int UIDailyGiftSector::GoldRefreshesMax() const {
  UserShopData* shop = ShopSection();
  return shop ? shop->DailyGiftSaveData().maxTimeRefreshByGold.Value() : 0;
}

void UIDailyGiftSector::UseGoldRefresh() {
  if (ShopManager* shop = ShopManager::Find()) shop->UseRefreshDailyGiftByGold();
}

void UIDailyGiftSector::RollContent() {
  if (ShopManager* shop = ShopManager::Find()) shop->RefreshDailyGifts();
}

void UIDailyGiftSector::BuildCells() {
  ShopManager* shop = ShopManager::Find();
  if (!shop) return;
  // A local list, so the sorting below changes the order of the cells and not the shop's own list.
  std::vector<std::shared_ptr<ShopDailyGiftData>> gifts = shop->GetDailyGifts();
  // Free gifts take the first slots, and the order within each group is kept: ad A, free B, ad C,
  // free D become B, D, A, C. A null gift falls in the second group, and its cell is then hidden
  // by Setup.
  std::stable_partition(gifts.begin(), gifts.end(), [](const auto& gift) {
    return gift && gift->claimType == EShopDailyGiftClaimType::Free;
  });
  for (std::size_t i = 0; i < gifts.size(); ++i)
    if (UIDailyGiftResource* cell = SpawnCell<UIDailyGiftResource>(i)) cell->Setup(gifts[i]);
}

// ---- The black market

int UIBlackMarket::AdId() const { return static_cast<int>(EAdsPurchaseId::BlackMarket); }

GameResourcePtr UIBlackMarket::RefreshPrice() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? table->GetRefreshBlackMarketResourceRequirement() : nullptr;
}

int UIBlackMarket::GoldRefreshesLeft() const {
  UserShopData* shop = ShopSection();
  return shop ? shop->BlackMarketSaveData().remainingRefreshByGold.Value() : 0;
}

int UIBlackMarket::GoldRefreshesMax() const {
  const ShopGlobalDataConfig* table = ShopTable();
  return table ? table->maxTimeRefreshBlackMarketByGold : 0;
}

void UIBlackMarket::UseGoldRefresh() {
  // Lowers the allowance directly in the save record, where the item and gift sectors go through
  // the shop manager.
  if (UserShopData* shop = ShopSection()) shop->BlackMarketSaveData().UseRefreshByGold();
}

void UIBlackMarket::RollContent() {
  if (ShopManager* shop = ShopManager::Find()) shop->RefreshBlackMarketItems();
}

void UIBlackMarket::BuildCells() {
  // The true flag makes these cells buy through the black market's own purchase call; the rest of
  // the cell works as for daily items.
  if (ShopManager* shop = ShopManager::Find()) BuildItemCells(shop->GetBlackMarketItems(), true);
}

}  // namespace emberwall
