/*
 * Fills and resets the shop's offers from the config tables, counts bundle purchases, and repairs
 * sections loaded from older saves. Initialize and Refresh both rebuild the ad counters, stamp the
 * current UTC day and roll the three offers, and IsRefreshedToday later reads that stamp.
 * Normalize is the repair path: it makes sure the three offer records exist, removes null entries,
 * then turns older piece items into plain ones whose goods name the hero or artifact. The roll
 * methods dereference the offer records, so those must not be null when they run.
 */
#include "player/user_shop_data.h"

#include <algorithm>
#include <charconv>

#include "config/shop_global_data_config.h"
#include "foundation/time_manager_utc.h"

namespace emberwall {
namespace {

template <typename T>
bool DropNulls(std::vector<std::shared_ptr<T>>& list) {
  return std::erase_if(list, [](const auto& item) { return !item; }) > 0;
}

// Accepts the text only when all of it is one int: "17" gives 17, while "17a", " 17", an empty
// text and a value too large for int give nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A JSON string's text without its quotes and escapes, when it holds no escape; ids hold none.
std::optional<std::string> PlainString(const std::string* json_text) {
  // The size test also rejects a lone quote, which would otherwise count as both the opening and
  // the closing one.
  if (!json_text || json_text->size() < 2 || json_text->front() != '"' || json_text->back() != '"') return {};
  std::string inner = json_text->substr(1, json_text->size() - 2);
  // Escapes are refused rather than decoded, so a text with a backslash counts as having no id.
  if (inner.find('\\') != std::string::npos) return std::nullopt;
  return inner;
}

// The goods an older item meant, or null when they are already right or its id is missing.
GameResourcePtr NormalizedGoods(const ShopDailyItemData& item) {
  const GameResourcePtr& goods = item.resource;
  if (!goods) return nullptr;
  // The kind says artifact piece but the object is not the class that carries an artifact id, so
  // the id has to come from the item around it. Goods already of that class skip this.
  if (goods->IsType(EResourceType::ArtifactPiece) &&
      !dynamic_cast<const GameResourceArtifactPiece*>(goods.get())) {
    std::optional<int> id;
    if (auto* legacy = dynamic_cast<const ShopDailyItemArtifactPieceData*>(&item)) {
      id = legacy->artifactId;
    } else if (const std::string* text = item.LegacyValue("artifactId")) {
      // The older value is raw JSON text, so the id may be a number or a string. For 17 the first
      // parse succeeds; for "17" in quotes it stops at the quote, and PlainString strips the
      // quotes before the second try.
      id = ParseInt(*text);
      if (!id) {
        if (auto inner = PlainString(text)) id = ParseInt(*inner);
      }
    }
    // The amount carries over; only the missing id is added.
    if (id) return std::make_shared<GameResourceArtifactPiece>(std::to_string(*id), goods->GetAmount());
  }
  if (goods->IsType(EResourceType::HeroPiece) && !dynamic_cast<const GameResourceHeroPiece*>(goods.get())) {
    std::string id;
    if (auto* legacy = dynamic_cast<const ShopDailyItemHeroPieceData*>(&item)) {
      id = legacy->heroId;
    } else if (auto inner = PlainString(item.LegacyValue("heroId"))) {
      // Hero ids are text, so only a quoted JSON string is taken; an unquoted number leaves the id
      // empty and the goods as they were.
      id = *inner;
    }
    if (!id.empty()) return std::make_shared<GameResourceHeroPiece>(id, goods->GetAmount());
  }
  return nullptr;
}

// Brings one item to the plain form, replacing the pointer when its class is an older one, and
// answers whether anything changed. The item must not be null.
bool ToRuntimeDailyItemData(ShopDailyItemDataPtr& item) {
  GameResourcePtr goods = NormalizedGoods(*item);
  // Compares the exact type, so items of a derived class go on to the rebuild below even when
  // their goods need no change.
  if (&item->Type() == &ShopDailyItemData::StaticType()) {
    if (goods) {
      item->resource = std::move(goods);
    } else if (!item->LegacyValue("heroId") && !item->LegacyValue("artifactId")) {
      // Nothing to convert and no leftover fields, so an up-to-date item does not count as a
      // change.
      return false;
    }
    item->DropLegacyData();
    return true;
  }
  auto plain = std::make_shared<ShopDailyItemData>(item->id, goods ? goods : item->resource,
                                                   item->resourceRequirements, item->price, item->saleOff);
  // The constructor call above does not take the bought mark; without this line a bought item
  // would be on sale again.
  plain->isBought = item->isBought;
  item = std::move(plain);
  return true;
}

bool NormalizeItems(std::vector<ShopDailyItemDataPtr>& items) {
  bool changed = false;
  for (auto& item : items) {
    // The |= form runs the conversion for every item; a short-circuiting || would stop converting
    // after the first change.
    if (item) changed |= ToRuntimeDailyItemData(item);
  }
  return changed;
}

}  // namespace

// The strings are the stored names, and five differ from their members by a capital first letter.
// Renaming or reordering them changes the saved form.
void UserShopData::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UserShopData::timeRefreshShop>("timeRefreshShop"));
  info.fields.push_back(
      MakeField<&UserShopData::HasUsedFirstDailyRefreshFree>("HasUsedFirstDailyRefreshFree"));
  info.fields.push_back(MakeField<&UserShopData::blackMarketSaveData>("BlackMarketSaveData"));
  info.fields.push_back(MakeField<&UserShopData::dailyItemSaveData>("DailyItemSaveData"));
  info.fields.push_back(MakeField<&UserShopData::dailyGiftSaveData>("DailyGiftSaveData"));
  info.fields.push_back(MakeField<&UserShopData::adsPurchaseDataList>("AdsPurchaseDataList"));
  info.fields.push_back(MakeField<&UserShopData::bundlePurchaseDataList>("BundlePurchaseDataList"));
}

// Discards the old counters and makes one per config row, in table order, so earlier counts do not
// survive.
void UserShopData::RebuildAdCounters(const ShopGlobalDataConfig& shop) {
  adsPurchaseDataList.clear();
  for (const AdsPurchaseDataConfig& row : shop.adsPurchaseDataConfigs) {
    auto counter = std::make_shared<AdsPurchaseSaveData>();
    counter->Initialize(row);
    adsPurchaseDataList.push_back(std::move(counter));
  }
}

void UserShopData::Initialize(const UserLegionData* legion, const ShopRollTables& tables) {
  const ShopGlobalDataConfig& shop = tables.shop;
  RebuildAdCounters(shop);
  timeRefreshShop.Set(TimeManagerUTC::ToDayIndexUtc());
  bundlePurchaseDataList.clear();
  dailyItemSaveData->Initialize(shop.maxTimeRefreshByGold);
  dailyItemSaveData->GenerateRandomDailyItems(shop.dailyItemAmount, tables);
  dailyGiftSaveData->Initialize(shop.maxTimeRefreshDailyGiftByGold);
  dailyGiftSaveData->GenerateRandomDailyGift(shop.dailyGiftFreeAmount, shop.dailyGiftAdsAmount, shop);
  blackMarketSaveData->Initialize(shop.maxTimeRefreshBlackMarketByGold);
  blackMarketSaveData->GenerateRandomBlackMarketItems(shop.blackMarketItemAmount, legion, tables);
  HasUsedFirstDailyRefreshFree = true;
}

void UserShopData::Refresh(const ShopRollTables& tables) {
  const ShopGlobalDataConfig& shop = tables.shop;
  RebuildAdCounters(shop);
  timeRefreshShop.Set(TimeManagerUTC::ToDayIndexUtc());
  bundlePurchaseDataList.clear();
  // The old offers are removed before the new roll, in the same order for all three records.
  dailyItemSaveData->RemoveCurrentDailyItems();
  dailyItemSaveData->GenerateRandomDailyItems(shop.dailyItemAmount, tables);
  dailyItemSaveData->Initialize(shop.maxTimeRefreshByGold);
  dailyGiftSaveData->RemoveCurrentDailyGift();
  dailyGiftSaveData->GenerateRandomDailyGift(shop.dailyGiftFreeAmount, shop.dailyGiftAdsAmount, shop);
  dailyGiftSaveData->Initialize(shop.maxTimeRefreshDailyGiftByGold);
  blackMarketSaveData->RemoveCurrentBlackMarketItems();
  blackMarketSaveData->GenerateRandomBlackMarketItems(shop.blackMarketItemAmount, nullptr, tables);
  blackMarketSaveData->Initialize(shop.maxTimeRefreshBlackMarketByGold);
}

bool UserShopData::IsRefreshedToday() const {
  // A stamp later than today, as after the clock was set back, also counts as refreshed: with
  // stamp 105 and today 103 this stays true until day 106.
  return timeRefreshShop.Value() >= TimeManagerUTC::ToDayIndexUtc();
}

// An empty or unrecorded id answers 0, so callers need no separate check for a first purchase.
int UserShopData::GetBundlePurchaseCount(const std::string& purchase_id) const {
  if (purchase_id.empty()) return 0;
  for (const auto& record : bundlePurchaseDataList) {
    if (record && record->purchaseId == purchase_id) return record->purchaseCount;
  }
  return 0;
}

void UserShopData::AddBundlePurchaseCount(const std::string& purchase_id) {
  if (purchase_id.empty()) return;
  for (const auto& record : bundlePurchaseDataList) {
    if (record && record->purchaseId == purchase_id) {
      record->purchaseCount += 1;
      return;
    }
  }
  // The first purchase makes the record: two calls with the same id leave one record with count 2.
  auto record = std::make_shared<BundlePurchaseSaveData>(purchase_id);
  record->purchaseCount = 1;
  bundlePurchaseDataList.push_back(std::move(record));
}

bool UserShopData::NormalizeLegacyDailyItemData() {
  bool changed = false;
  if (dailyItemSaveData) changed |= NormalizeItems(dailyItemSaveData->dailyItems);
  if (blackMarketSaveData) changed |= NormalizeItems(blackMarketSaveData->blackMarketItems);
  return changed;
}

bool UserShopData::Normalize() {
  bool changed = false;
  // Missing records are made first because the DropNulls calls below dereference them.
  if (!dailyItemSaveData) {
    dailyItemSaveData = std::make_shared<ShopDailyItemSaveData>();
    changed = true;
  }
  if (!dailyGiftSaveData) {
    dailyGiftSaveData = std::make_shared<ShopDailyGiftSaveData>();
    changed = true;
  }
  if (!blackMarketSaveData) {
    blackMarketSaveData = std::make_shared<ShopBlackMarketSaveData>();
    changed = true;
  }
  changed |= DropNulls(dailyItemSaveData->dailyItems);
  changed |= DropNulls(dailyGiftSaveData->dailyGifts);
  changed |= DropNulls(blackMarketSaveData->blackMarketItems);
  changed |= DropNulls(adsPurchaseDataList);
  changed |= DropNulls(bundlePurchaseDataList);
  changed |= NormalizeLegacyDailyItemData();
  return changed;
}

}  // namespace emberwall
