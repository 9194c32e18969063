/*
 * Rolls the shop's daily items, black market and daily gifts into saved lists, and marks entries
 * as bought. A roll draws a kind, then an amount and unit price, and MakeItem turns the result
 * into one stored entry. Rolling appends to what is already held, so a re-roll needs the matching
 * Remove call first. Stamping the day, spending a re-roll and rolling are separate steps that the
 * caller combines. Marking an entry bought neither charges the wallet, grants the goods nor saves.
 */
#include "player/shop_offer_save_data.h"

#include <stdexcept>
#include <string>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/shop_global_data_config.h"
#include "foundation/enum_table.h"
#include "foundation/extension_random.h"
#include "foundation/time_manager_utc.h"
#include "player/section_host.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

struct Price {
  BigNumber amount;
  float factor = 1;
};

// Base x (1 - percent / 100), taken as base x (100 - percent) / 100 so that a whole percent of a whole
// price stays whole; the factor is what the item stores.
Price Discounted(const BigNumber& base, float percent) {
  // For a base of 150 and 20 percent, kept is 80, the amount is 150 x 80 / 100 = 120 and the
  // factor is 0.8.
  BigNumber kept(100.0 - static_cast<double>(percent));
  return {base * kept / BigNumber(100), 1.0f - percent / 100.0f};
}

// The price is made whole here, once: what the cell shows, the wallet is tested against and the payment
// takes are this one number, with no fraction left over from a discount or the gold rate.
ShopDailyItemDataPtr MakeItem(int id, GameResourcePtr goods, EResourceType currency, const Price& price) {
  // Rounding touches the amount alone; the factor stays as drawn, so it is not the exact ratio of
  // the rounded price to the base.
  BigNumber whole = price.amount.RoundToInt();
  GameResourceList requirements{std::make_shared<GameResource>(currency, whole)};
  return std::make_shared<ShopDailyItemData>(id, std::move(goods), std::move(requirements), whole,
                                             price.factor);
}

// Gem, or gold at the table's rate, as the requirement table draws.
void PayInGemOrGold(const ShopGlobalDataConfig& shop, Price& price, EResourceType& currency) {
  // The incoming amount must be in gems. With a rate of 100, 30 gems become 3000 gold; the factor
  // is left alone because the rate is no discount.
  currency = shop.dailyItemResourceRequirement.GetRandomItem();
  if (currency == EResourceType::Gold)
    price.amount = price.amount * BigNumber(static_cast<double>(shop.GemToGoldRate));
}

}  // namespace

// A stored day of 100 still counts on days 99 and 100, and stops counting on day 101.
bool IsRefreshedOnOrAfterToday(int refresh_day) { return refresh_day >= TimeManagerUTC::ToDayIndexUtc(); }

// At 0 this does nothing and does not tell the caller, who learns beforehand from CanRefreshByGold
// whether a re-roll is left.
void UseOneRefresh(ember::Property<int>& remaining) {
  if (remaining.Value() > 0) remaining.Set(remaining.Value() - 1);
}

// ---- Daily items

void ShopDailyItemSaveData::Initialize(int max_time_refresh) {
  // Stamps the day without rolling anything, so IsRefreshedToday can be true while the list is
  // empty; GeneratedDailyItems tells the two states apart.
  timeRefreshDailyItems.Set(TimeManagerUTC::ToDayIndexUtc());
  remainingRefreshByGold.Set(max_time_refresh);
}

// The day is set before the save so that the saved data carries it. The re-roll count is left as
// it is.
void ShopDailyItemSaveData::SaveRefreshTimeDailyItems() {
  timeRefreshDailyItems.Set(TimeManagerUTC::ToDayIndexUtc());
  SectionHost::Current().SaveUserData("SaveRefreshTimeDailyItems");
}

void ShopDailyItemSaveData::GenerateRandomDailyItems(int amount, const ShopRollTables& tables) {
  const ShopGlobalDataConfig& shop = tables.shop;
  for (int roll = 0; roll < amount; ++roll) {
    EResourceType kind = shop.dailyItemResourceReward.GetRandomItem();
    // The id is the entry's position. A skipped roll leaves the loop body before the push, so ids
    // gain no gaps: with two items held, the next one stored gets 2.
    int id = static_cast<int>(dailyItems.size());
    Price price;
    // Gem stands unless PayInGemOrGold draws another currency, which the artifact and DevilStone
    // cases never ask for.
    EResourceType currency = EResourceType::Gem;
    GameResourcePtr goods;
    switch (kind) {
      // Here continue moves on the for loop, not the switch, so the roll is used up: six rolls
      // with one Gold among them store five items.
      case EResourceType::None:
      case EResourceType::Gold:
      case EResourceType::Gem:
      case EResourceType::Energy: continue;
      // One tier draw picks both the hero and the price per piece, so the two must share it. No
      // discount applies and the factor stays 1.
      case EResourceType::HeroPiece: {
        HeroTier tier = shop.dailyItemHeroTierRate.GetRandomItem();
        std::string hero = tables.heroes.GetRandomHeroIdByTier(tier);
        int pieces = shop.dailyItemHeroPieceAmount.GetRandomItem().amount;
        goods = std::make_shared<GameResourceHeroPiece>(hero, BigNumber(pieces));
        price.amount = shop.GetHeroCardPiecePrice(tier) * BigNumber(pieces);
        PayInGemOrGold(shop, price, currency);
        break;
      }
      case EResourceType::ArtifactPiece: {
        HeroTier tier = shop.dailyItemArtifactTierRate.GetRandomItem();
        std::optional<int> artifact =
            tables.random_artifact_by_tier ? tables.random_artifact_by_tier(tier) : std::nullopt;
        const auto& rows = shop.dailyItemArtifactPieceAmount.probabilityValues;
        // A Legend artifact takes the table's first row, with its amount and its discounts,
        // instead of a weighted draw; row order in the table therefore matters.
        PieceSaleOffChances row = tier == HeroTier::Legend && !rows.empty()
                                      ? rows.front().objectValue
                                      : shop.dailyItemArtifactPieceAmount.GetRandomItem();
        goods = std::make_shared<GameResourceArtifactPiece>(std::to_string(artifact.value_or(0)),
                                                            BigNumber(row.amount));
        price = Discounted(shop.GetArtifactPiecePrice(tier) * BigNumber(row.amount),
                           row.saleOffs.GetRandomItem());
        break;
      }
      case EResourceType::Scroll:
      case EResourceType::KeyGacha: {
        bool scroll = kind == EResourceType::Scroll;
        PieceSaleOffChances row =
            (scroll ? shop.dailyItemScrollAmount : shop.dailyItemKeyAmount).GetRandomItem();
        goods = std::make_shared<GameResource>(kind, BigNumber(row.amount));
        // The discount comes from the same row as the amount and is applied before the gold rate.
        // Two scrolls at 50 with 10 percent off cost 90 gems, or 9000 gold at a rate of 100, with
        // factor 0.9 either way.
        price = Discounted((scroll ? shop.ScrollPrices : shop.KeyPrices) * BigNumber(row.amount),
                           row.saleOffs.GetRandomItem());
        PayInGemOrGold(shop, price, currency);
        break;
      }
      case EResourceType::DevilStone: {
        int stones = shop.dailyItemDevilStoneAmount.GetRandomItem().amount;
        goods = std::make_shared<GameResource>(kind, BigNumber(stones));
        price.amount = shop.MythicStonePrices * BigNumber(stones);
        break;
      }
      default:
        // The throw leaves the items of earlier rolls in the list.
        throw std::out_of_range(
            "[UserData] The daily shop cannot sell " + EnumText(kind) +
            ": dailyItemResourceReward may hold HeroPiece, ArtifactPiece, KeyGacha, Scroll "
            "and DevilStone");
    }
    dailyItems.push_back(MakeItem(id, std::move(goods), currency, price));
  }
}

// Matches by pointer, not by id: a copy of an entry, or one from before a re-roll, marks nothing.
void ShopDailyItemSaveData::PurchasedDailyItem(const ShopDailyItemDataPtr& item) {
  for (const auto& held : dailyItems) {
    if (held && held == item) held->isBought = true;
  }
}

// ---- Black market

void ShopBlackMarketSaveData::Initialize(int max_time_refresh) {
  timeRefreshBlackMarket.Set(TimeManagerUTC::ToDayIndexUtc());
  remainingRefreshByGold.Set(max_time_refresh);
}

void ShopBlackMarketSaveData::GenerateRandomBlackMarketItems(int amount, const UserLegionData* legion,
                                                             const ShopRollTables& tables) {
  const ShopGlobalDataConfig& shop = tables.shop;
  // Three items allow 30 attempts. For a negative amount the larger value is the amount itself, so
  // the check below returns before the cast to size_t could wrap it to a huge target.
  int attempts = std::max(amount * 10, amount);
  if (attempts < 1) return;
  // Entries already held count towards the target: with two held and three asked for, rolling
  // stops at five.
  std::size_t target = blackMarketItems.size() + static_cast<std::size_t>(amount);
  // Owns the collection for the whole call, since legion is only a raw pointer into it.
  std::shared_ptr<const UserLegionData> held;
  if (!legion) {
    held = SectionHost::Current().HeldLegionData();
    legion = held.get();
  }
  // A skipped draw costs an attempt but fills no place, so the list can end short of the target.
  for (int attempt = 0; attempt < attempts && blackMarketItems.size() < target; ++attempt) {
    EResourceType kind = shop.blackMarketItemResourceReward.GetRandomItem();
    int id = static_cast<int>(blackMarketItems.size());
    GameResourcePtr goods;
    BigNumber price;
    if (kind == EResourceType::HeroPiece) {
      HeroTier tier = shop.blackMarketItemHeroTierRate.GetRandomItem();
      int pieces = 0;
      std::string hero;
      // A Mythic piece is not drawn by weight: it takes the smallest amount in the table, so rows
      // of 5, 2 and 10 give 2. The i == 0 test seeds that minimum.
      if (tier == HeroTier::Mythic) {
        const auto& rows = shop.blackMarketItemHeroPieceAmount.probabilityValues;
        for (std::size_t i = 0; i < rows.size(); ++i) {
          if (i == 0 || rows[i].objectValue.amount < pieces) pieces = rows[i].objectValue.amount;
        }
        std::vector<std::string> owned =
            legion ? legion->GetRandomHeroIdsByTier(tier, 1) : std::vector<std::string>{};
        if (!owned.empty()) hero = owned.front();
      } else {
        pieces = shop.blackMarketItemHeroPieceAmount.GetRandomItem().amount;
        hero = tables.heroes.GetRandomHeroIdByTier(tier);
      }
      // No hero came back, for instance because the player owns no Mythic one; skipping here keeps
      // a nameless piece out of the list.
      if (hero.empty()) continue;
      goods = std::make_shared<GameResourceHeroPiece>(hero, BigNumber(pieces));
      price = shop.GetBlackMarketHeroCardPiecePrice(tier) * BigNumber(pieces);
    } else if (kind == EResourceType::Scroll) {
      int scrolls = shop.blackMarketItemScrollAmount.GetRandomItem().amount;
      goods = std::make_shared<GameResource>(kind, BigNumber(scrolls));
      price = shop.blackMarketScrollPrice * BigNumber(scrolls);
    } else if (kind == EResourceType::Essence) {
      int essence = shop.blackMarketItemEssenceAmount.GetRandomItem().amount;
      EssenceElementType element = shop.blackMarketEssenceTypeRate.GetRandomItem();
      goods = std::make_shared<GameResourceEssence>(element, BigNumber(essence));
      price = shop.GetBlackMarketEssencePrice(element) * BigNumber(essence);
    } else {
      // Unlike the daily roll, a kind that is not sold here is passed over without an exception.
      continue;
    }
    // Black market goods are priced in DevilStone with no discount, hence the factor of 1.
    blackMarketItems.push_back(MakeItem(id, std::move(goods), EResourceType::DevilStone, {price, 1}));
  }
}

void ShopBlackMarketSaveData::PurchasedItem(const ShopDailyItemDataPtr& item) {
  for (const auto& held : blackMarketItems) {
    if (held && held == item) held->isBought = true;
  }
}

// ---- Daily gifts

void ShopDailyGiftSaveData::Initialize(int max_time_refresh) {
  timeRefreshDailyItems.Set(TimeManagerUTC::ToDayIndexUtc());
  maxTimeRefreshByGold.Set(max_time_refresh);
  remainingRefreshByGold.Set(max_time_refresh);
}

void ShopDailyGiftSaveData::SaveRefreshTimeDailyItems() {
  timeRefreshDailyItems.Set(TimeManagerUTC::ToDayIndexUtc());
  SectionHost::Current().SaveUserData("SaveRefreshTimeDailyItems");
}

void ShopDailyGiftSaveData::GenerateRandomDailyGift(int free_amount, int ads_amount,
                                                    const ShopGlobalDataConfig& shop) {
  // Both calls number from the same list: one free and two ad gifts on an empty list get ids 0, 1
  // and 2, free first.
  GenerateRandomDailyGift(free_amount, EShopDailyGiftClaimType::Free, shop);
  GenerateRandomDailyGift(ads_amount, EShopDailyGiftClaimType::Ads, shop);
}

void ShopDailyGiftSaveData::GenerateRandomDailyGift(int amount, EShopDailyGiftClaimType claim_type,
                                                    const ShopGlobalDataConfig& shop) {
  if (shop.dailyGiftRewards.empty()) return;
  for (int i = 0; i < amount; ++i) {
    // Picks are independent, so one reward can turn up several times in a day.
    GameResourcePtr pick = PickRandom(shop.dailyGiftRewards);
    // A copy of the same class: the table's own item must never be stored and then changed.
    GameResourcePtr gift = pick ? pick->CloneWithModify(EValueModifyType::None, 0) : nullptr;
    dailyGifts.push_back(std::make_shared<ShopDailyGiftData>(static_cast<int>(dailyGifts.size()),
                                                             std::move(gift), claim_type));
  }
}

void ShopDailyGiftSaveData::ClaimDailyGift(const ShopDailyGiftDataPtr& gift) {
  for (const auto& held : dailyGifts) {
    if (held && held == gift) held->isBought = true;
  }
}

}  // namespace emberwall
