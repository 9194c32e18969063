// What the shop sells outside a run: daily items, daily gifts and the black market with their amounts,
// discounts, prices and refresh costs; the energy, gold and gem bundles; and how many ad-paid uses of each
// kind a day allows. Discounts are percents: a drawn p turns a price into price x (1 - p / 100).
#pragma once

#include <vector>

#include "config/event_reward_entry.h"
#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "config/weighted_table.h"

namespace emberwall {

EMBER_ENUM(EShopRefreshResourceType, Gold = 1, Gem = 2)

EMBER_ENUM(EAdsPurchaseId, None = 0, DailyItem = 1, TalentGacha = 2, DailyGift = 3, Recon = 4,
           BlackMarket = 5)

// Gem for Gem, Gold for anything else.
EResourceType ToResourceType(EShopRefreshResourceType type);

struct HeroPiecePrice {
  HeroTier tier = HeroTier::Common;
  BigNumber price;  // of one piece
  DESCRIBE(HeroPiecePrice, void, tier, price)
};

// The same two fields as HeroPiecePrice; no list uses it.
struct ArtifactPiecePrice {
  HeroTier tier = HeroTier::Common;
  BigNumber price;
  DESCRIBE(ArtifactPiecePrice, void, tier, price)
};

struct PieceSaleOffChances {
  int amount = 0;
  WeightedTable<float> saleOffs;  // percents
  DESCRIBE(PieceSaleOffChances, void, amount, saleOffs)
};

struct EssencePrice {
  EssenceElementType type = EssenceElementType::Fire;
  BigNumber price;
  DESCRIBE(EssencePrice, void, type, price)
};

struct AdsPurchaseDataConfig {
  EAdsPurchaseId id = EAdsPurchaseId::None;
  int amount = 0;  // uses per day
  DESCRIBE(AdsPurchaseDataConfig, void, id, amount)
};

class ShopGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "ShopGlobalDataConfig"; }

  BigNumber GetHeroCardPiecePrice(HeroTier tier) const;
  BigNumber GetArtifactPiecePrice(HeroTier tier) const;
  BigNumber GetBlackMarketHeroCardPiecePrice(HeroTier tier) const;
  BigNumber GetBlackMarketEssencePrice(EssenceElementType type) const;
  // The row must exist: the content check holds every kind a screen asks for.
  int GetMaxTimeRefreshByAds(EAdsPurchaseId id) const;
  GameResourcePtr GetRefreshBlackMarketResourceRequirement() const;
  GameResourcePtr GetRefreshDailyItemResourceRequirement() const;
  GameResourcePtr GetRefreshDailyGiftResourceRequirement() const;
  // A new item of the refresh currency with the requirement's amount (0 without one).
  static GameResourcePtr GetRefreshResourceRequirement(const GameResourcePtr& requirement,
                                                       EShopRefreshResourceType type);

  float GemToGoldRate = 0;
  int blackMarketItemAmount = 0;
  WeightedTable<EResourceType> blackMarketItemResourceReward;
  WeightedTable<EResourceType> blackMarketItemResourceRequirement;
  int maxTimeRefreshBlackMarketByGold = 0;
  EShopRefreshResourceType refreshBlackMarketResourceType = EShopRefreshResourceType::Gold;
  GameResourcePtr refreshBlackMarketItemResourceRequirement;
  WeightedTable<HeroTier> blackMarketItemHeroTierRate;
  WeightedTable<PieceSaleOffChances> blackMarketItemHeroPieceAmount;
  std::vector<HeroPiecePrice> heroBlackMarketPiecePrices;
  WeightedTable<PieceSaleOffChances> blackMarketItemScrollAmount;
  BigNumber blackMarketScrollPrice;
  WeightedTable<PieceSaleOffChances> blackMarketItemEssenceAmount;
  WeightedTable<EssenceElementType> blackMarketEssenceTypeRate;
  std::vector<EssencePrice> blackMarketEssencePrices;
  int dailyItemAmount = 0;
  WeightedTable<EResourceType> dailyItemResourceReward;
  WeightedTable<EResourceType> dailyItemResourceRequirement;
  int maxTimeRefreshByGold = 0;
  EShopRefreshResourceType refreshDailyItemResourceType = EShopRefreshResourceType::Gold;
  GameResourcePtr refreshDailyItemResourceRequirement;
  WeightedTable<HeroTier> dailyItemHeroTierRate;
  WeightedTable<PieceSaleOffChances> dailyItemHeroPieceAmount;
  std::vector<HeroPiecePrice> heroPiecePrices;
  WeightedTable<HeroTier> dailyItemArtifactTierRate;
  WeightedTable<PieceSaleOffChances> dailyItemArtifactPieceAmount;
  std::vector<HeroPiecePrice> artifactPiecePrices;
  WeightedTable<PieceSaleOffChances> dailyItemScrollAmount;
  BigNumber ScrollPrices;
  WeightedTable<PieceSaleOffChances> dailyItemKeyAmount;
  BigNumber KeyPrices;
  WeightedTable<PieceSaleOffChances> dailyItemDevilStoneAmount;
  BigNumber MythicStonePrices;
  GameResourceList dailyGiftRewards;
  int dailyGiftFreeAmount = 0;
  int dailyGiftAdsAmount = 0;
  int maxTimeRefreshDailyGiftByGold = 0;
  EShopRefreshResourceType refreshDailyGiftResourceType = EShopRefreshResourceType::Gold;
  GameResourcePtr refreshDailyGiftResourceRequirement;
  std::vector<EventRewardEntry> energyShop;
  std::vector<EventRewardEntry> goldShop;
  std::vector<EventRewardEntry> gemShop;
  int talentGachaKeyMaximum = 0;
  std::vector<AdsPurchaseDataConfig> adsPurchaseDataConfigs;

  DESCRIBE(ShopGlobalDataConfig, void, GemToGoldRate, blackMarketItemAmount, blackMarketItemResourceReward,
           blackMarketItemResourceRequirement, maxTimeRefreshBlackMarketByGold,
           refreshBlackMarketResourceType, refreshBlackMarketItemResourceRequirement,
           blackMarketItemHeroTierRate, blackMarketItemHeroPieceAmount, heroBlackMarketPiecePrices,
           blackMarketItemScrollAmount, blackMarketScrollPrice, blackMarketItemEssenceAmount,
           blackMarketEssenceTypeRate, blackMarketEssencePrices, dailyItemAmount, dailyItemResourceReward,
           dailyItemResourceRequirement, maxTimeRefreshByGold)

 public:
  static void DescribeMore(ember::TypeInfo& info);
};

}  // namespace emberwall
