/*
 * Rolls, refreshes, saves and repairs a player's shop against small hand-made tables and checks
 * the outcome. The fixture fills a shop table and a hero table whose rows leave the rolls little
 * choice, so goods and prices can be worked out by hand. A test edits a table first and then
 * passes Tables() to the roll that should see the edit. Pricing and hero choice are tried on the
 * section classes directly; the first fill, the change of day and the stored form go through
 * UserShopData. The time and the held hero collection come from the section fixture, so they must
 * be set before the call that reads them.
 */
#include <gtest/gtest.h>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/shop_global_data_config.h"
#include "player/section_fixture.h"
#include "player/user_legion_data.h"
#include "player/user_shop_data.h"

namespace emberwall {
namespace {

using testing::At;
using testing::SaveText;

// A table with a single row, so a roll over it has one possible result and the tests need no
// particular random seed.
template <typename T>
WeightedTable<T> Only(T value) {
  WeightedTable<T> table;
  table.probabilityValues.push_back({value, 1, 100});
  return table;
}

// The discount is a percentage taken off: Pieces(4, 25) sells 4 pieces at three quarters of their
// price.
PieceSaleOffChances Pieces(int amount, float discount) { return {amount, Only(discount)}; }

// Holds the tables as plain members so that a test can change one field between two rolls. Nothing
// is rolled by the constructor; data stays unfilled until a test initializes it or reads a save
// into it.
class ShopSections : public testing::SectionTest {
 protected:
  ShopSections() {
    HeroBasicStatDataConfig knight;
    knight.id = "ember_knight";
    HeroBasicStatDataConfig queen;
    queen.id = "storm_queen";
    queen.tier = HeroTier::Mythic;
    heroes.heroBasicStatDataConfigs = {knight, queen};
    // Comes after the hero list is assigned, because the index is built from the entries present
    // at that moment. A hero added later would need another call.
    heroes.BuildIndex();

    shop.GemToGoldRate = 100;
    shop.dailyItemAmount = 3;
    shop.dailyItemResourceReward = Only(EResourceType::HeroPiece);
    shop.dailyItemResourceRequirement = Only(EResourceType::Gem);
    shop.dailyItemHeroTierRate = Only(HeroTier::Common);
    shop.dailyItemHeroPieceAmount = Only(Pieces(5, 0));
    shop.heroPiecePrices = {{HeroTier::Common, BigNumber(2)}};
    shop.dailyItemArtifactTierRate = Only(HeroTier::Legend);
    // Two rows with different amounts show which rule picks the row. The first has zeros for its
    // numbers and the second has 1 and 100, yet a Legend artifact must come with 2 pieces, the
    // first row's amount, and not 8.
    shop.dailyItemArtifactPieceAmount.probabilityValues = {{Pieces(2, 10), 0, 0}, {Pieces(8, 10), 1, 100}};
    shop.artifactPiecePrices = {{HeroTier::Legend, BigNumber(50)}};
    shop.dailyItemScrollAmount = Only(Pieces(4, 25));
    shop.ScrollPrices = BigNumber(10);
    shop.maxTimeRefreshByGold = 2;

    shop.blackMarketItemAmount = 2;
    shop.blackMarketItemResourceReward = Only(EResourceType::HeroPiece);
    shop.blackMarketItemHeroTierRate = Only(HeroTier::Mythic);
    // The larger amount stands first on purpose of the check: a mythic item must come with 3
    // pieces, so neither the first row nor a plain roll decides, but the smallest amount.
    shop.blackMarketItemHeroPieceAmount.probabilityValues = {{Pieces(9, 0), 1, 0}, {Pieces(3, 0), 1, 0}};
    shop.heroBlackMarketPiecePrices = {{HeroTier::Mythic, BigNumber(7)}};
    shop.maxTimeRefreshBlackMarketByGold = 1;

    // One reward serves several gifts. With 1 free and 2 ad claims the first fill makes 3 gifts,
    // the free one in front.
    shop.dailyGiftRewards = {std::make_shared<GameResource>(EResourceType::Gold, BigNumber(500))};
    shop.dailyGiftFreeAmount = 1;
    shop.dailyGiftAdsAmount = 2;
    shop.maxTimeRefreshDailyGiftByGold = 3;
    shop.adsPurchaseDataConfigs = {{EAdsPurchaseId::DailyItem, 3}, {EAdsPurchaseId::BlackMarket, 1}};
  }

  // Called anew for each roll, so the roll works with the shop and heroes as they are then. The
  // function in it answers 12 whatever the tier, which is why a rolled artifact has the key
  // ART:12.
  ShopRollTables Tables() {
    return {shop, heroes, [](HeroTier) -> std::optional<int> { return 12; }};
  }

  HeroBasicStatGlobalDataConfig heroes;
  ShopGlobalDataConfig shop;
  UserShopData data;
};

// Generating appends to the list and does not clear it, so the indexes below depend on the order
// of the rolls: two hero items, removed again, then a scroll item at 0 and an artifact item at 1.
TEST_F(ShopSections, DailyItemsArePricedByKindCurrencyAndDiscount) {
  ShopDailyItemSaveData items;
  items.GenerateRandomDailyItems(2, Tables());
  ASSERT_EQ(items.dailyItems.size(), 2u);
  EXPECT_EQ(items.dailyItems[1]->id, 1);
  EXPECT_EQ(items.dailyItems[0]->resource->StackKey(), "HERO:ember_knight");
  // 5 pieces at 2 gems with nothing off make 10 gems. Gems are the base currency of the prices, so
  // no rate is applied.
  EXPECT_EQ(items.dailyItems[0]->price, BigNumber(10));
  EXPECT_EQ(items.dailyItems[0]->resourceRequirements[0]->StackKey(), "RES:Gem");

  items.RemoveCurrentDailyItems();
  shop.dailyItemResourceRequirement = Only(EResourceType::Gold);
  shop.dailyItemResourceReward = Only(EResourceType::Scroll);
  items.GenerateRandomDailyItems(1, Tables());
  EXPECT_EQ(items.dailyItems[0]->id, 0) << "ids restart with every roll";
  // saleOff keeps the part still to be paid, not the part taken off: 25 % off is stored as 0.75.
  EXPECT_FLOAT_EQ(items.dailyItems[0]->saleOff, 0.75f);
  EXPECT_EQ(items.dailyItems[0]->price, BigNumber(3000)) << "4 x 10 gems, 25 % off, at 100 gold a gem";
  EXPECT_EQ(items.dailyItems[0]->resourceRequirements[0]->StackKey(), "RES:Gold");

  // The currency table still says gold from the scroll roll. It is left so to show that an
  // artifact item does not follow it.
  shop.dailyItemResourceReward = Only(EResourceType::ArtifactPiece);
  items.GenerateRandomDailyItems(1, Tables());
  const auto& artifact = *items.dailyItems[1];
  EXPECT_EQ(artifact.resource->StackKey(), "ART:12");
  EXPECT_EQ(artifact.resource->GetAmount(), BigNumber(2)) << "a Legend artifact takes the first amount row";
  EXPECT_EQ(artifact.resourceRequirements[0]->StackKey(), "RES:Gem") << "artifact pieces are always gems";
  // 2 pieces at 50 gems make 100, and 10 % off leaves 90. The gold rate of 100 plays no part,
  // since the price stays in gems.
  EXPECT_EQ(artifact.price, BigNumber(90));

  shop.dailyItemResourceReward = Only(EResourceType::Gold);
  items.GenerateRandomDailyItems(3, Tables());
  EXPECT_EQ(items.dailyItems.size(), 2u) << "a currency roll adds nothing";
  // A kind the daily roll has no case for is an error and throws, unlike gold above, which is
  // accepted and merely adds no item.
  shop.dailyItemResourceReward = Only(EResourceType::Crown);
  EXPECT_THROW(items.GenerateRandomDailyItems(1, Tables()), std::out_of_range);
}

TEST_F(ShopSections, APriceIsMadeWholeWhenTheItemIsMade) {
  // 4 scrolls x 10 gems at 12.5 % off is 35 gems; at 0.3 gold a gem the float rate leaves 10.5000004.
  shop.GemToGoldRate = 0.3f;
  // Gold is needed here because the exchange rate is what brings in the fraction; in gems the
  // price would be 35 exactly.
  shop.dailyItemResourceRequirement = Only(EResourceType::Gold);
  shop.dailyItemResourceReward = Only(EResourceType::Scroll);
  shop.dailyItemScrollAmount = Only(Pieces(4, 12.5f));
  ShopDailyItemSaveData items;
  items.GenerateRandomDailyItems(1, Tables());
  const ShopDailyItemData& item = *items.dailyItems[0];
  EXPECT_EQ(item.price, BigNumber(11)) << "shown, tested and charged as one whole number";
  // The price and the amount in the requirement are two stored values. They must be equal, or the
  // player would be shown one number and charged another.
  EXPECT_EQ(item.resourceRequirements[0]->GetAmount(), item.price);
}

TEST_F(ShopSections, TheFirstBlackMarketOfANewPlayerRollsMythicPiecesForNobody) {
  // A new player's first fill: no collection given and none held by the save manager.
  data.Initialize(nullptr, Tables());
  EXPECT_TRUE(data.BlackMarketSaveData().blackMarketItems.empty());
  // The empty black market does not stop the rest of the fill: the daily items and the gifts still
  // reach their full number, 3 items and 1 + 2 gifts.
  EXPECT_EQ(data.DailyItemSaveData().dailyItems.size(), 3u);
  EXPECT_EQ(data.DailyGiftSaveData().dailyGifts.size(), 3u);

  UserLegionData legion;
  // Owns the Common knight alone, while the black market's tier table gives Mythic alone. No roll
  // can match the two, so the search has to give up after a bounded number of tries instead of
  // looping for ever.
  legion.Initialize({"ember_knight"}, "", heroes);
  ShopBlackMarketSaveData market;
  market.GenerateRandomBlackMarketItems(2, &legion, Tables());
  EXPECT_TRUE(market.blackMarketItems.empty()) << "no owned mythic hero after 20 rolls";

  legion.UnlockHero("storm_queen", heroes);
  // The copy is taken after the queen is unlocked. Taken earlier, the held collection would lack
  // her and the market would stay empty again.
  auto held = std::make_shared<UserLegionData>(legion);
  host->held_legion = held;
  market.GenerateRandomBlackMarketItems(2, nullptr, Tables());
  ASSERT_EQ(market.blackMarketItems.size(), 2u) << "the held save's collection serves";
  const auto& item = *market.blackMarketItems[1];
  EXPECT_EQ(item.id, 1);
  EXPECT_EQ(item.resource->StackKey(), "HERO:storm_queen");
  EXPECT_EQ(item.resource->GetAmount(), BigNumber(3)) << "mythic pieces come in the smallest amount";
  // 3 pieces at 7 each. The black market charges in DevilStone, although the fixture sets no
  // currency table for it.
  EXPECT_EQ(item.price, BigNumber(21));
  EXPECT_EQ(item.resourceRequirements[0]->StackKey(), "RES:DevilStone");
}

// Uses up a little of each daily allowance on one day, crosses midnight and checks which of them
// come back and which stay spent.
TEST_F(ShopSections, InitializeAndTheDailyRefresh) {
  data.Initialize(nullptr, Tables());
  EXPECT_TRUE(data.CanRefreshDailyItemForFree());
  EXPECT_TRUE(data.IsRefreshedToday());
  const auto& gifts = data.DailyGiftSaveData().dailyGifts;
  EXPECT_EQ(gifts[0]->claimType, EShopDailyGiftClaimType::Free);
  EXPECT_EQ(gifts[2]->claimType, EShopDailyGiftClaimType::Ads);
  // Compares the pointers, not the contents: a shared object would let a change to the player's
  // gift reach the table.
  EXPECT_NE(gifts[0]->resource, shop.dailyGiftRewards[0]) << "a gift is the table's item copied";
  EXPECT_EQ(data.DailyGiftSaveData().maxTimeRefreshByGold.Value(), 3);

  // From here to the purchase below, the state is moved away from its fresh values. Without these
  // calls the checks after Refresh would pass even if it did nothing.
  data.adsPurchaseDataList[0]->UseAd(0);
  data.AddBundlePurchaseCount("starter");
  data.AddBundlePurchaseCount("starter");
  data.AddBundlePurchaseCount("");
  EXPECT_EQ(data.GetBundlePurchaseCount("starter"), 2);
  EXPECT_EQ(data.GetBundlePurchaseCount(""), 0);
  data.ConsumeFirstDailyRefreshFree();
  data.DailyItemSaveData().UseRefreshByGold();
  data.DailyItemSaveData().PurchasedDailyItem(data.DailyItemSaveData().dailyItems[0]);

  // Still the day of the first fill, one minute before it ends. The next step is two minutes later
  // and falls on another day, so the test is by calendar day and not by 24 hours elapsed.
  SetNow(At(2025, 1, 15, 23, 59));
  EXPECT_TRUE(data.IsRefreshedToday());
  SetNow(At(2025, 1, 16, 0, 1));
  EXPECT_FALSE(data.IsRefreshedToday()) << "midnight UTC starts a new shop day";
  data.Refresh(Tables());
  EXPECT_TRUE(data.IsRefreshedToday());
  EXPECT_EQ(data.adsPurchaseDataList[0]->remainingAdViews.Value(), 3);
  // The refresh resets the two entries in place; appending fresh ones would make four.
  EXPECT_EQ(data.adsPurchaseDataList.size(), 2u);
  EXPECT_EQ(data.GetBundlePurchaseCount("starter"), 0);
  EXPECT_EQ(data.DailyItemSaveData().remainingRefreshByGold.Value(), 2);
  EXPECT_FALSE(data.DailyItemSaveData().dailyItems[0]->isBought);
  EXPECT_FALSE(data.CanRefreshDailyItemForFree()) << "the free first refresh is once per player";

  ShopBlackMarketSaveData market;
  market.UseRefreshByGold();
  // Using a refresh leaves the count at zero and never takes it below.
  EXPECT_EQ(market.remainingRefreshByGold.Value(), 0);
  // The last refresh was on the 16th and the clock now says the 14th. A stored day later than
  // today counts as refreshed; a test for equality alone would hand out a new shop.
  SetNow(At(2025, 1, 14));
  EXPECT_TRUE(data.IsRefreshedToday()) << "a clock set back rolls nothing again";
}

// Compares text and not objects, because the order of the keys is part of what is promised. Each
// key has to be found further along than the one before it.
TEST_F(ShopSections, TheStoredFormKeepsItsKeyOrderAndSurvivesARoundTrip) {
  data.Initialize(nullptr, Tables());
  std::string text = SaveText(data);
  // Searching backwards from position 0 can match at the start alone, so this asks whether the
  // text begins with that key.
  EXPECT_EQ(text.rfind("{\"timeRefreshShop\":", 0), 0u) << text;
  std::size_t last = 0;
  for (const char* key : {"HasUsedFirstDailyRefreshFree", "BlackMarketSaveData", "DailyItemSaveData",
                          "DailyGiftSaveData", "AdsPurchaseDataList", "BundlePurchaseDataList"}) {
    std::size_t at = text.find(std::string("\"") + key + "\"");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_EQ(testing::Reread<UserShopData>(text), text);
  // Goods of a derived class carry their type name in the text. Without it the reader could not
  // tell which class to make.
  EXPECT_NE(text.find("\"$type\":\"GameResourceHeroPiece, GameScripts\""), std::string::npos);
}

// Four old entries go in: a hero item under a class name of its own, an artifact item with a bare
// artifactId, one with a key nobody knows, and a null. Normalize moves the ids into the goods and
// drops the null, so three are left.
TEST_F(ShopSections, OlderItemsBecomePlainItemsWithSpecificGoods) {
  const char* text = R"({"timeRefreshShop":20000,"DailyItemSaveData":{"dailyItems":[)"
                     R"({"$type":"ShopDailyItemHeroPieceData, GameScripts","id":0,"heroId":"ember_knight",)"
                     R"("resource":{"ResourceType":4,"Amount":{"v":5.0,"m":0}},"isBought":true},)"
                     R"({"id":1,"artifactId":7,"resource":{"ResourceType":5,"Amount":{"v":2.0,"m":0}}},)"
                     R"({"id":2,"resource":{"ResourceType":12,"Amount":{"v":1.0,"m":0}},"shelf":[1,"a"]},)"
                     R"(null]},)"
                     R"("BlackMarketSaveData":{"blackMarketItems":[{"id":0,"heroId":"",)"
                     R"("resource":{"ResourceType":4,"Amount":{"v":1.0,"m":0}}}]}})";
  testing::ReadSave(text, data);
  EXPECT_TRUE(data.Normalize());
  const auto& items = data.DailyItemSaveData().dailyItems;
  ASSERT_EQ(items.size(), 3u);
  // Types are compared by address. The old derived name was accepted on reading, but the object is
  // of the plain item class and will be written as such.
  EXPECT_EQ(&items[0]->Type(), &ShopDailyItemData::StaticType());
  EXPECT_EQ(items[0]->resource->StackKey(), "HERO:ember_knight");
  EXPECT_TRUE(items[0]->isBought);
  EXPECT_EQ(items[1]->resource->StackKey(), "ART:7");
  EXPECT_FALSE(items[1]->HasLegacyData());
  // Changing the goods to the artifact's own class must carry the amount over, here 2.
  EXPECT_EQ(items[1]->resource->GetAmount(), BigNumber(2));
  auto& market = data.BlackMarketSaveData().blackMarketItems;
  EXPECT_EQ(market[0]->resource->StackKey(), "RES:HeroPiece") << "no hero id: the goods stay";
  EXPECT_FALSE(market[0]->HasLegacyData()) << "but the stray key goes";

  std::string again = SaveText(data);
  EXPECT_NE(again.find(R"("shelf":[1,"a"])"), std::string::npos) << "a key this build does not know survives";
  // Normalize reports whether it changed something. A second call returning true would mark the
  // save as altered at each load.
  EXPECT_FALSE(data.Normalize()) << "the repair is done once";
}

}  // namespace
}  // namespace emberwall
