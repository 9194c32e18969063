/*
 * Runs the shop against the save's shop section, which Init binds and which code that depends on
 * it tests for null first. An item purchase checks, takes the price, grants, marks the item bought
 * and then saves, in that order. Rows sold through the claim engine take another path: its hooks
 * read and raise the counts kept in the same section, then save and announce the claim. The store
 * layer is given two lookups from here that turn a product id into a price and a title.
 */
#include "lobby/shop/shop_manager.h"

#include <algorithm>

#include "config/blood_path_global_data_config.h"
#include "config/bundle_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/resource_global_data_config.h"
#include "foundation/string_tables.h"
#include "lobby/shop/event_reward_entry_claimer.h"
#include "lobby/shop/offer_packages.h"
#include "lobby/shop/store_price.h"
#include "player/blood_path_data.h"
#include "player/shop_daily_gift_data.h"
#include "player/shop_daily_item_data.h"
#include "player/shop_roll_tables.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/user_login_service.h"
#include "player/user_resource.h"
#include "player/user_shop_data.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "shell/iap_manager.h"

namespace emberwall {
namespace {

UserDataManager* Save() { return UserDataManager::Find(); }

void SaveNow(std::string_view reason) {
  if (UserDataManager* save = Save()) save->SaveUserData(reason);
}

void ShowRecap(const GameResourceList& granted) {
  UIManager* screens = UIManager::Find();
  // Without a UI manager or a recap screen nothing is shown; the grant was already made by the
  // caller and stands.
  if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
    recap->ShowRewardRecap(granted);
}

// The shop's row that the store sells under this product id, or null.
const EventRewardEntry* ShopProductRow(std::string_view product_id) {
  const ShopGlobalDataConfig* shop = ShopTable();
  if (!shop) return nullptr;
  for (const auto* rows : {&shop->gemShop, &shop->goldShop, &shop->energyShop}) {
    for (const EventRewardEntry& row : *rows) {
      // The claim method is tested first, so a row paid with currency or an ad never matches,
      // whatever its product id. The first match in gem, gold, energy order wins.
      if (row.claimMethod == ClaimMethod::IAP && EventRewardEntryClaimer::GetIapProductId(&row) == product_id)
        return &row;
    }
  }
  return nullptr;
}

// The store price of one of the shop's rows or of an offer's package, in the player's currency; empty
// for another product.
std::string ShopProductPrice(std::string_view product_id) {
  // The locale falls back to "en", and so to a dollar price, when none is selected.
  const EventRewardEntry* row = ShopProductRow(product_id);
  return row ? StorePriceText(row->iapPrice, StringTables::Current().SelectedLocale().value_or("en"))
             : OfferProductPrice(product_id);
}

// The name the store sheet gives one of the shop's rows: what it grants first ("1,200 Gems"); empty for
// another product.
std::string ShopProductTitle(std::string_view product_id) {
  const EventRewardEntry* row = ShopProductRow(product_id);
  // The title comes from the first reward alone, so a row whose list is empty or starts with a
  // null has no title, even if later rewards exist.
  if (!row || row->rewards.empty() || !row->rewards.front()) return {};
  const GameResource& reward = *row->rewards.front();
  return CountedResourceName(reward.GetResourceType(), reward.GetAmount().RoundToInt());
}

// The list getters return references, so the empty answer must outlive the call. These constants
// serve when there is no section, and a purchase looked up in them finds nothing.
const std::vector<std::shared_ptr<ShopDailyItemData>> kNoItems;
const std::vector<std::shared_ptr<ShopDailyGiftData>> kNoGifts;

}  // namespace

const ShopGlobalDataConfig* ShopTable() {
  // The loader is asked on each call and nothing is cached here, so a caller that got null early
  // can ask again later.
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->ShopConfig() : nullptr;
}

ShopManager::ShopManager() = default;
ShopManager::~ShopManager() = default;

void ShopManager::Init() {
  Singleton::Init();
  UserDataManager* save = Save();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data) return;
  data->EnsureRuntimeData();
  // Shares the section with the save rather than copying it, so a change made through shop_ is a
  // change to the save's own data.
  shop_ = data->ShopData;
  if (!shop_) return;
  shop_->EnsureBundlePurchaseData();
  // One subscription for the manager's life: a second one would refresh the shop twice at midnight.
  if (!following_days_) {
    following_days_ = true;
    // The callback captures this, so the subscription is bound to the manager's lifetime.
    UserLoginService::OnNewUtcDay(ember::Lifetime(*this),
                                  [this](DateTime date) { OnRefreshByNextDay(date); });
  }
  if (IAPManager* store = IAPManager::Find()) {
    store->SetPriceLookup(&ShopProductPrice);
    store->SetTitleLookup(&ShopProductTitle);
  }
  // Reads shop_, so it must come after the assignment above. The day subscription is already in
  // place by then.
  CheckRefreshedToday();
  RefreshBloodPath();
}

UserShopData* ShopManager::Section() const { return shop_.get(); }

void ShopManager::CheckRefreshedToday() {
  if (Section() && !Section()->IsRefreshedToday()) RefreshShop();
}

void ShopManager::RefreshShop() {
  std::optional<ShopRollTables> tables = LiveShopRollTables();
  // Without tables the section stays as it was and no event is raised, so a later
  // CheckRefreshedToday can still do the day's refresh.
  if (!Section() || !tables) return;
  Section()->Refresh(*tables);
  if (UserDataManager* save = Save()) save->MarkDirty("RefreshShop");
  // Raised last, so that listeners reading the lists see the new content.
  OnRefreshShop().Invoke();
}

void ShopManager::RefreshBloodPath() {
  UserDataManager* save = Save();
  UserData* data = save ? save->GetUserData() : nullptr;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const BloodPathGlobalDataConfig* blood = tables ? tables->BloodPathConfig() : nullptr;
  // Depends on the save and the blood path table but not on the shop section, so it runs even when
  // RefreshShop returned early.
  if (data && data->BloodPathData && blood)
    data->BloodPathData->TryResetDaily(blood->FreePlayPerDay(), blood->AdsPlayPerDay());
}

// The date is ignored and IsRefreshedToday is not asked: the event itself is taken as proof of a
// new day.
void ShopManager::OnRefreshByNextDay(DateTime) {
  RefreshShop();
  RefreshBloodPath();
}

// ---- The daily offers

const std::vector<std::shared_ptr<ShopDailyItemData>>& ShopManager::GetDailyItems() const {
  // This is the section's live list, not a copy, so a caller should not hold the reference or an
  // iterator across a refresh.
  return Section() ? Section()->DailyItemSaveData().dailyItems : kNoItems;
}

const std::vector<std::shared_ptr<ShopDailyGiftData>>& ShopManager::GetDailyGifts() const {
  return Section() ? Section()->DailyGiftSaveData().dailyGifts : kNoGifts;
}

const std::vector<std::shared_ptr<ShopDailyItemData>>& ShopManager::GetBlackMarketItems() const {
  return Section() ? Section()->BlackMarketSaveData().blackMarketItems : kNoItems;
}

void ShopManager::RefreshDailyItems() {
  std::optional<ShopRollTables> tables = LiveShopRollTables();
  if (!Section() || !tables) return;
  ShopDailyItemSaveData& items = Section()->DailyItemSaveData();
  // A pop-up may still hold a removed item through its shared_ptr. The object stays valid, but
  // IsOnSale and Purchase refuse it once the list no longer has it.
  items.RemoveCurrentDailyItems();
  items.GenerateRandomDailyItems(tables->shop.dailyItemAmount, *tables);
  SaveNow("RefreshDailyItems");
}

void ShopManager::RefreshDailyGifts() {
  const ShopGlobalDataConfig* shop = ShopTable();
  if (!Section() || !shop) return;
  ShopDailyGiftSaveData& gifts = Section()->DailyGiftSaveData();
  gifts.RemoveCurrentDailyGift();
  // The free and ad gifts are made in one call from two separate amounts in the table.
  gifts.GenerateRandomDailyGift(shop->dailyGiftFreeAmount, shop->dailyGiftAdsAmount, *shop);
  SaveNow("RefreshDailyGifts");
}

void ShopManager::RefreshBlackMarketItems() {
  std::optional<ShopRollTables> tables = LiveShopRollTables();
  if (!Section() || !tables) return;
  ShopBlackMarketSaveData& market = Section()->BlackMarketSaveData();
  market.RemoveCurrentBlackMarketItems();
  market.GenerateRandomBlackMarketItems(tables->shop.blackMarketItemAmount, nullptr, *tables);
}

bool ShopManager::CanRefreshByGoldDailyItem() const {
  // No section counts as no refreshes left, so the answer is false rather than an error.
  return Section() && Section()->DailyItemSaveData().remainingRefreshByGold.Value() > 0;
}

bool ShopManager::CanRefreshByGoldDailyGift() const {
  return Section() && Section()->DailyGiftSaveData().remainingRefreshByGold.Value() > 0;
}

void ShopManager::UseRefreshDailyItemByGold() {
  // Spends the allowance only. The new items come from RefreshDailyItems, which the caller runs as
  // a separate step.
  if (Section()) Section()->DailyItemSaveData().UseRefreshByGold();
}

void ShopManager::UseRefreshDailyGiftByGold() {
  if (Section()) Section()->DailyGiftSaveData().UseRefreshByGold();
}

bool ShopManager::IsOnSale(const std::shared_ptr<ShopDailyItemData>& item) const {
  if (!item || item->isBought || !item->resource) return false;
  // Compares shared_ptr identity, not content: an item with the same resource and price from an
  // earlier day does not count as listed.
  auto listed = [&](const auto& list) { return std::find(list.begin(), list.end(), item) != list.end(); };
  return listed(GetDailyItems()) || listed(GetBlackMarketItems());
}

bool ShopManager::Purchase(const std::shared_ptr<ShopDailyItemData>& item,
                           const std::vector<std::shared_ptr<ShopDailyItemData>>& list,
                           std::string_view reason) {
  if (!item || item->isBought || !item->resource) return false;
  if (std::find(list.begin(), list.end(), item) == list.end()) return false;
  // The last test, because it is the one that changes the wallet: a refusal above costs the player
  // nothing, and a failure here leaves the item unbought.
  if (!UserResource::TryConsume(item->resourceRequirements)) return false;
  UserResource::AddGameResource(item->resource);
  // Marked before the event and the save, so listeners see the item as bought, the save records
  // it, and a second call is refused by the first test.
  item->isBought = true;
  if (item->resource->IsType(EResourceType::HeroPiece)) OnPurchaseHeroPiece().Invoke();
  SaveNow(reason);
  return true;
}

bool ShopManager::PurchasedResource(const std::shared_ptr<ShopDailyItemData>& item) {
  return Purchase(item, GetDailyItems(), "PurchasedResource");
}

bool ShopManager::PurchasedBlackMarketHeroPiece(const std::shared_ptr<ShopDailyItemData>& item) {
  return Purchase(item, GetBlackMarketItems(), "PurchasedBlackMarketHeroPiece");
}

bool ShopManager::ClaimGift(const std::shared_ptr<ShopDailyGiftData>& gift) {
  if (!gift || gift->isBought || !gift->resource) return false;
  UserResource::AddGameResource(gift->resource);
  // A gift replaced at midnight while its ad ran is still paid, and marked so that it is paid once.
  gift->isBought = true;
  SaveNow("ClaimGift");
  return true;
}

// ---- Ad allowances

std::shared_ptr<AdsPurchaseSaveData> ShopManager::GetAdsPurchaseSaveData(EAdsPurchaseId id) const {
  if (!Section()) return nullptr;
  // Null records in the list are skipped, and the first record with the id is used.
  for (const auto& record : Section()->adsPurchaseDataList)
    if (record && record->id == id) return record;
  return nullptr;
}

bool ShopManager::CanWatchAd(EAdsPurchaseId id) const {
  std::shared_ptr<AdsPurchaseSaveData> record = GetAdsPurchaseSaveData(id);
  // An id without a record has no allowance, so it answers false.
  return record && record->CanWatchAd();
}

void ShopManager::ConsumeAd(EAdsPurchaseId id) {
  if (std::shared_ptr<AdsPurchaseSaveData> record = GetAdsPurchaseSaveData(id)) record->UseAd(0);
}

// ---- Bundles

bool ShopManager::CanPurchaseBundle(const BundleDataConfig* config) const {
  if (!config) return false;
  // With a limit of 3, a count of 2 still allows the third purchase and a count of 3 refuses. A
  // config without a limit passes without its count being read.
  return !config->HasPurchaseLimit() || GetBundlePurchaseCount(config) < config->PurchaseLimit();
}

int ShopManager::GetBundlePurchaseCount(const BundleDataConfig* config) const {
  return config && Section() ? Section()->GetBundlePurchaseCount(config->PurchaseId()) : 0;
}

int ShopManager::GetBundleRemainingPurchaseCount(const BundleDataConfig* config) const {
  if (!config || !config->HasPurchaseLimit()) return -1;
  // Clamped because -1 means unlimited: a count of 4 against a limit of 3 must give 0, not -1.
  return std::max(0, config->PurchaseLimit() - GetBundlePurchaseCount(config));
}

bool ShopManager::PurchaseBundle(const BundleDataConfig* config, bool consume_resource_require) {
  // The section is tested as well, because without it the count reads as 0 and the purchase could
  // not be recorded against the limit.
  if (!CanPurchaseBundle(config) || !Section()) return false;
  // With the flag false the reward is granted without charging the config's price. The limit
  // applies either way.
  if (consume_resource_require && !UserResource::TryConsume(config->ResourceRequire())) return false;
  GameResourceList granted = UserResource::AddGameResource(config->ResourceReward());
  Section()->AddBundlePurchaseCount(config->PurchaseId());
  ShowRecap(granted);
  SaveNow("PurchaseBundle");
  return true;
}

void ShopManager::PurchaseBundle(const GameResourceList& rewards, const GameResourceList& requirements) {
  // No result is read here, so the caller has to make sure beforehand that the wallet covers the
  // requirements.
  UserResource::Consume(requirements);
  ShowRecap(UserResource::AddGameResource(rewards));
  SaveNow("PurchaseBundle");
}

// Builds the claim engine on first use and keeps it. The hooks capture this, which holds because
// the manager owns the engine. A claim passes through two of them: markClaimed records it in
// last_claimed_, and onClaimChanged saves and then announces it.
EventRewardEntryClaimer& ShopManager::ShopBundleEntryClaimer() {
  if (claimer_) return *claimer_;
  EventRewardEntryClaimer::Hooks hooks;
  hooks.getClaimCount = [this](const EventRewardEntry& entry) {
    // Uses the same counter as the bundle configs, keyed by id, so a row id equal to some config's
    // PurchaseId would share its count.
    return Section() ? Section()->GetBundlePurchaseCount(entry.id) : 0;
  };
  hooks.markClaimed = [this](const EventRewardEntry& entry) {
    // A row without an id has no key to count under, so the claim is reported as not recorded.
    if (entry.id.empty() || !Section()) return false;
    Section()->AddBundlePurchaseCount(entry.id);
    if (entry.claimMethod == ClaimMethod::IAP) {
      if (UserData* data = UserResource::Data()) {
        // The purchase record may not exist yet in the save, so it is made before the flag is set.
        if (!data->IAPData) data->IAPData = std::make_shared<UserIAPData>();
        data->IAPData->isPurchaseAnyIap = true;
      }
    }
    // Copied by value, because the event is raised from a later hook and should not depend on the
    // caller's row still being there.
    last_claimed_ = entry;
    return true;
  };
  // A row with id "gem_1" gets the placement id "shop_bundle_gem_1".
  hooks.getAdPlacementId = [](const EventRewardEntry& entry) { return "shop_bundle_" + entry.id; };
  hooks.onClaimChanged = [this] {
    SaveNow("HandleShopBundleClaimChanged");
    if (!last_claimed_) return;
    // Moved out and reset before the event, so a listener that starts another claim can fill
    // last_claimed_ afresh, and no claim is announced twice.
    EventRewardEntry claimed = std::move(*last_claimed_);
    last_claimed_.reset();
    OnShopBundleClaimed().Invoke(claimed);
  };
  claimer_ = std::make_unique<EventRewardEntryClaimer>(std::move(hooks));
  return *claimer_;
}

int ShopManager::GetShopBundleClaimCount(const EventRewardEntry* entry) {
  // This and the two calls below may build the engine on first use, which is why they are not
  // const.
  return ShopBundleEntryClaimer().GetClaimCount(entry);
}

bool ShopManager::CanClaimShopBundle(const EventRewardEntry* entry) {
  return ShopBundleEntryClaimer().CanClaim(entry);
}

bool ShopManager::TryClaimShopBundle(const EventRewardEntry* entry,
                                     std::function<void(const GameResourceList& granted)> on_claimed) {
  return ShopBundleEntryClaimer().TryClaim(entry, std::move(on_claimed));
}

}  // namespace emberwall
