/*
 * Declares the shop table to the reader, finds prices and refresh costs in its rows, and holds the
 * content rule that checks those rows. Price lookups scan a small list and answer 0 for a missing
 * row, while the ad-use lookup throws instead. That is why the rule at the end goes over the same
 * lists and reports a drawable tier or essence without a price and a missing ad row. The refresh
 * getters join two table fields, a currency and an amount, into one new resource. The lookups are
 * const and keep no state of their own.
 */
#include "config/shop_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/reward_check.h"

namespace emberwall {

EMBER_TABLE(ShopConfig, ShopGlobalDataConfig, "ShopGlobalDataConfig", AtStart, 25)

void ShopGlobalDataConfig::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using S = ShopGlobalDataConfig;
  // Carries on where the DESCRIBE list in the header stops, after maxTimeRefreshByGold, so the two
  // lists together cover the table's data members with no overlap. A new member needs an entry in
  // one of them, or the type's description will not contain it. The quoted name is separate from
  // the member pointer, so renaming a member means changing both.
  info.fields.push_back(MakeField<&S::refreshDailyItemResourceType>("refreshDailyItemResourceType"));
  info.fields.push_back(
      MakeField<&S::refreshDailyItemResourceRequirement>("refreshDailyItemResourceRequirement"));
  info.fields.push_back(MakeField<&S::dailyItemHeroTierRate>("dailyItemHeroTierRate"));
  info.fields.push_back(MakeField<&S::dailyItemHeroPieceAmount>("dailyItemHeroPieceAmount"));
  info.fields.push_back(MakeField<&S::heroPiecePrices>("heroPiecePrices"));
  info.fields.push_back(MakeField<&S::dailyItemArtifactTierRate>("dailyItemArtifactTierRate"));
  info.fields.push_back(MakeField<&S::dailyItemArtifactPieceAmount>("dailyItemArtifactPieceAmount"));
  info.fields.push_back(MakeField<&S::artifactPiecePrices>("artifactPiecePrices"));
  info.fields.push_back(MakeField<&S::dailyItemScrollAmount>("dailyItemScrollAmount"));
  info.fields.push_back(MakeField<&S::ScrollPrices>("ScrollPrices"));
  info.fields.push_back(MakeField<&S::dailyItemKeyAmount>("dailyItemKeyAmount"));
  info.fields.push_back(MakeField<&S::KeyPrices>("KeyPrices"));
  info.fields.push_back(MakeField<&S::dailyItemDevilStoneAmount>("dailyItemDevilStoneAmount"));
  info.fields.push_back(MakeField<&S::MythicStonePrices>("MythicStonePrices"));
  info.fields.push_back(MakeField<&S::dailyGiftRewards>("dailyGiftRewards"));
  info.fields.push_back(MakeField<&S::dailyGiftFreeAmount>("dailyGiftFreeAmount"));
  info.fields.push_back(MakeField<&S::dailyGiftAdsAmount>("dailyGiftAdsAmount"));
  info.fields.push_back(MakeField<&S::maxTimeRefreshDailyGiftByGold>("maxTimeRefreshDailyGiftByGold"));
  info.fields.push_back(MakeField<&S::refreshDailyGiftResourceType>("refreshDailyGiftResourceType"));
  info.fields.push_back(
      MakeField<&S::refreshDailyGiftResourceRequirement>("refreshDailyGiftResourceRequirement"));
  info.fields.push_back(MakeField<&S::energyShop>("energyShop"));
  info.fields.push_back(MakeField<&S::goldShop>("goldShop"));
  info.fields.push_back(MakeField<&S::gemShop>("gemShop"));
  info.fields.push_back(MakeField<&S::talentGachaKeyMaximum>("talentGachaKeyMaximum"));
  info.fields.push_back(MakeField<&S::adsPurchaseDataConfigs>("adsPurchaseDataConfigs"));
}

// Maps by name rather than by casting, so the two enums need not share their numbers.
EResourceType ToResourceType(EShopRefreshResourceType type) {
  return type == EShopRefreshResourceType::Gem ? EResourceType::Gem : EResourceType::Gold;
}

namespace {
// The first row for the tier wins: with rows Common 5 and Common 8, Common costs 5. A tier without
// a row costs 0, which a caller cannot tell from a row priced at 0; CheckTierPrices reports tiers
// that can be drawn but have no row.
BigNumber PriceOf(const std::vector<HeroPiecePrice>& prices, HeroTier tier) {
  for (const auto& row : prices) {
    if (row.tier == tier) return row.price;
  }
  return BigNumber(0);
}
}  // namespace

BigNumber ShopGlobalDataConfig::GetHeroCardPiecePrice(HeroTier tier) const {
  return PriceOf(heroPiecePrices, tier);
}

// Artifact prices are also HeroPiecePrice rows, which is what lets them share PriceOf with the
// hero pieces.
BigNumber ShopGlobalDataConfig::GetArtifactPiecePrice(HeroTier tier) const {
  return PriceOf(artifactPiecePrices, tier);
}

// The black market has its own price list, so the same tier can cost something else here than
// among the daily items.
BigNumber ShopGlobalDataConfig::GetBlackMarketHeroCardPiecePrice(HeroTier tier) const {
  return PriceOf(heroBlackMarketPiecePrices, tier);
}

// Works like PriceOf but is keyed by essence type: first match, else 0. The content rule calls
// this method too, so a change to the fallback also changes what the rule reports.
BigNumber ShopGlobalDataConfig::GetBlackMarketEssencePrice(EssenceElementType type) const {
  for (const auto& row : blackMarketEssencePrices) {
    if (row.type == type) return row.price;
  }
  return BigNumber(0);
}

// Throws where the price lookups return 0, so a missing row is not mistaken for a kind with no
// uses left. The content rule looks for DailyItem, TalentGacha, DailyGift and BlackMarket; None
// and Recon are not on its list, so a call with one of those relies on the table having the row.
int ShopGlobalDataConfig::GetMaxTimeRefreshByAds(EAdsPurchaseId id) const {
  for (const auto& row : adsPurchaseDataConfigs) {
    if (row.id == id) return row.amount;
  }
  throw std::out_of_range("the shop table has no ad uses for " + std::string(ember::EnumName(id)));
}

// Only the amount of the requirement is used, and its own resource type is ignored. A requirement
// of 50 Gold with type Gem comes back as 50 Gem. The result is never null, even when the
// requirement is.
GameResourcePtr ShopGlobalDataConfig::GetRefreshResourceRequirement(const GameResourcePtr& requirement,
                                                                    EShopRefreshResourceType type) {
  return std::make_shared<GameResource>(ToResourceType(type),
                                        requirement ? requirement->GetAmount() : BigNumber(0));
}

// This getter and the two after it differ only in the pair of fields they pass on. The amount and
// the currency must come from the same part of the shop, or a refresh would be charged in another
// part's currency.
GameResourcePtr ShopGlobalDataConfig::GetRefreshBlackMarketResourceRequirement() const {
  return GetRefreshResourceRequirement(refreshBlackMarketItemResourceRequirement,
                                       refreshBlackMarketResourceType);
}

GameResourcePtr ShopGlobalDataConfig::GetRefreshDailyItemResourceRequirement() const {
  return GetRefreshResourceRequirement(refreshDailyItemResourceRequirement, refreshDailyItemResourceType);
}

GameResourcePtr ShopGlobalDataConfig::GetRefreshDailyGiftResourceRequirement() const {
  return GetRefreshResourceRequirement(refreshDailyGiftResourceRequirement, refreshDailyGiftResourceType);
}

namespace {

constexpr const char* kFile = "ShopGlobalDataConfig.json";

// Reports each entry whose type is not in the allowed list, including entries of weight 0, and
// goes on after a problem so one pass lists them all. The place names the entry by index, as in
// "dailyItemResourceReward.probabilityValues[2]".
void CheckDraws(const WeightedTable<EResourceType>& table, const std::vector<EResourceType>& allowed,
                const std::string& place, ember::ContentReport& report) {
  if (table.Total() <= 0) report.Problem(kFile, place, "a draw needs weights above 0");
  for (std::size_t i = 0; i < table.probabilityValues.size(); ++i) {
    EResourceType type = table.probabilityValues[i].objectValue;
    if (std::find(allowed.begin(), allowed.end(), type) == allowed.end()) {
      report.Problem(kFile, place + ".probabilityValues[" + std::to_string(i) + "]",
                     std::string(ember::EnumName(type)) + " cannot be sold here");
    }
  }
}

// Ties a tier draw to its price list. The problem is placed at the price list, where the row has
// to be added, and the text names the draw that needs it.
void CheckTierPrices(const WeightedTable<HeroTier>& tiers, const std::vector<HeroPiecePrice>& prices,
                     const std::string& tier_place, const std::string& price_place,
                     ember::ContentReport& report) {
  for (const auto& entry : tiers.probabilityValues) {
    // A tier with weight 0 or less is not expected to be drawn, so it may go without a price.
    if (entry.change <= 0) continue;
    bool priced = false;
    // A row counts only with a price above 0, so a tier whose rows are all 0 is reported just like
    // one with no row.
    for (const auto& row : prices) priced |= row.tier == entry.objectValue && row.price > BigNumber(0);
    if (!priced) {
      report.Problem(kFile, price_place,
                     "no price for tier " + std::string(ember::EnumName(entry.objectValue)) + ", which " +
                         tier_place + " can draw");
    }
  }
}

// Checks one table of piece amounts: the draw itself, then the amount and the discounts of each
// entry.
void CheckAmounts(const WeightedTable<PieceSaleOffChances>& table, const std::string& place,
                  ember::ContentReport& report) {
  if (table.Total() <= 0) report.Problem(kFile, place, "a draw needs weights above 0");
  for (std::size_t i = 0; i < table.probabilityValues.size(); ++i) {
    const auto& chances = table.probabilityValues[i].objectValue;
    std::string at = place + ".probabilityValues[" + std::to_string(i) + "].objectValue";
    if (chances.amount <= 0) report.Problem(kFile, at + ".amount", "expected an amount above 0");
    for (const auto& off : chances.saleOffs.probabilityValues) {
      // 100 is excluded because it would make the item free: price x (1 - 100 / 100) is 0. A drawn
      // 25 turns a price of 200 into 150, and a negative percent would raise the price.
      if (off.objectValue < 0 || off.objectValue >= 100) {
        report.Problem(kFile, at + ".saleOffs", "a discount is a percent from 0 below 100");
      }
    }
  }
}

}  // namespace

// Daily items sell only what the wallet can grant, every tier that can be drawn has a price, amounts and
// discounts are sane, every ad-paid kind a screen asks for has its row, and the bundles pay what they show.
TABLE_RULE(ShopSellsWhatItCanGrant) {
  const auto* shop = tables.Get<ShopGlobalDataConfig>("ShopGlobalDataConfig");
  // Without the table there is nothing to check, and this rule reports nothing about its absence.
  if (!shop) return;
  using R = EResourceType;
  // The allowed types differ by shop: keys, artifact pieces and devil stones are daily items only,
  // and essence is sold only on the black market. A new kind of goods has to be added to the list
  // here before the table may use it.
  CheckDraws(shop->dailyItemResourceReward,
             {R::HeroPiece, R::ArtifactPiece, R::KeyGacha, R::Scroll, R::DevilStone},
             "dailyItemResourceReward", report);
  CheckDraws(shop->dailyItemResourceRequirement, {R::Gold, R::Gem}, "dailyItemResourceRequirement", report);
  CheckDraws(shop->blackMarketItemResourceReward, {R::HeroPiece, R::Scroll, R::Essence},
             "blackMarketItemResourceReward", report);
  CheckTierPrices(shop->dailyItemHeroTierRate, shop->heroPiecePrices, "dailyItemHeroTierRate",
                  "heroPiecePrices", report);
  CheckTierPrices(shop->dailyItemArtifactTierRate, shop->artifactPiecePrices, "dailyItemArtifactTierRate",
                  "artifactPiecePrices", report);
  CheckTierPrices(shop->blackMarketItemHeroTierRate, shop->heroBlackMarketPiecePrices,
                  "blackMarketItemHeroTierRate", "heroBlackMarketPiecePrices", report);
  // Asks through the getter, so the price tested is the one a caller would receive, that of the
  // first row for the type. Types with weight 0 or less are passed over, as in CheckTierPrices.
  for (const auto& entry : shop->blackMarketEssenceTypeRate.probabilityValues) {
    if (entry.change > 0 && !(shop->GetBlackMarketEssencePrice(entry.objectValue) > BigNumber(0))) {
      report.Problem(kFile, "blackMarketEssencePrices",
                     "no price for " + std::string(ember::EnumName(entry.objectValue)) + " essence");
    }
  }
  CheckAmounts(shop->dailyItemHeroPieceAmount, "dailyItemHeroPieceAmount", report);
  CheckAmounts(shop->dailyItemArtifactPieceAmount, "dailyItemArtifactPieceAmount", report);
  CheckAmounts(shop->dailyItemScrollAmount, "dailyItemScrollAmount", report);
  CheckAmounts(shop->dailyItemKeyAmount, "dailyItemKeyAmount", report);
  CheckAmounts(shop->dailyItemDevilStoneAmount, "dailyItemDevilStoneAmount", report);
  CheckAmounts(shop->blackMarketItemHeroPieceAmount, "blackMarketItemHeroPieceAmount", report);
  CheckAmounts(shop->blackMarketItemScrollAmount, "blackMarketItemScrollAmount", report);
  CheckAmounts(shop->blackMarketItemEssenceAmount, "blackMarketItemEssenceAmount", report);
  // The kinds are listed by hand, so a new one that is looked up with GetMaxTimeRefreshByAds
  // belongs here too; otherwise its missing row shows up as an exception at run time. Only the
  // presence of a row is tested, not its amount.
  for (EAdsPurchaseId id : {EAdsPurchaseId::DailyItem, EAdsPurchaseId::TalentGacha, EAdsPurchaseId::DailyGift,
                            EAdsPurchaseId::BlackMarket}) {
    bool found = false;
    for (const auto& row : shop->adsPurchaseDataConfigs) found |= row.id == id;
    if (!found) {
      report.Problem(kFile, "adsPurchaseDataConfigs",
                     "no row for " + std::string(ember::EnumName(id)) + ", which its screen asks for");
    }
  }
  CheckRewardItems(shop->dailyGiftRewards, kFile, "dailyGiftRewards", report);
  // Loops over pointers so that the bundle lists are not copied and can be told apart by address.
  // The name found that way forms the place of a problem, such as "goldShop[2].rewards".
  for (const auto* list : {&shop->energyShop, &shop->goldShop, &shop->gemShop}) {
    const char* name = list == &shop->energyShop ? "energyShop"
                       : list == &shop->goldShop ? "goldShop"
                                                 : "gemShop";
    for (std::size_t i = 0; i < list->size(); ++i) {
      CheckRewardItems((*list)[i].rewards, kFile, std::string(name) + "[" + std::to_string(i) + "].rewards",
                       report);
    }
  }
}

}  // namespace emberwall
