/*
 * Checks the shop's daily cycle: what a refresh replaces, what can be bought or claimed, and how
 * often. The fixture builds tables, save and login service before the shop manager, then counts
 * its refresh signals. Tests call Init to fill the lists, set the wallet with Hold, buy or claim,
 * and compare the balance left. A new day comes either from the login service or from a direct
 * RefreshShop, which lets entries kept from the old day be tried against the new lists.
 */
#include "lobby/shop/shop_manager.h"

#include <gtest/gtest.h>

#include "../../config/table_fixture.h"
#include "config/bundle_data_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/shop_daily_gift_data.h"
#include "player/shop_daily_item_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_service.h"
#include "player/user_resource.h"
#include "player/user_shop_data.h"

namespace emberwall {
namespace {

// One day in clock ticks, used for the clock's starting time; Advance takes seconds instead.
constexpr std::int64_t kDay = 86400LL * ember::UtcClock::kTicksPerSecond;

// The shop's own small tables (two daily hero-piece items at 100 gold, two black-market scroll lots at 30
// devil stones, a gold pack for 10 gems twice a day), a live save last refreshed long ago, and the manager.
struct Shop : ::testing::Test {
  Shop() {
    ember::Node& services = engine.Persistent().AddChild("Services");
    loader = &services.AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    loader->SetFolder(testing::FixtureTables("shop"));
    loader->Init();
    save = &services.AddChild("Save").AddComponent<UserDataManager>();
    // The writer drops what it is given, so these tests leave no save behind.
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    login = &services.AddChild("Login").AddComponent<UserLoginService>();
    data->Initialize();
    save->SetData(data);
    shop = &engine.CreateScene("SceneLobby").AddChild("Shop").AddComponent<ShopManager>();
    // OnRefreshShop is reached without an instance, so the handler is tied to this shop's lifetime
    // and ends with it.
    ShopManager::OnRefreshShop().Add(ember::Lifetime(*shop), [this] { ++refreshes; });
  }
  BigNumber Held(EResourceType type) { return UserResource::GetResource(type)->GetAmount(); }
  void Hold(EResourceType type, double amount) { UserResource::SetGameResource(type, BigNumber(amount)); }

  // Noon of day 20000, so advancing by a day lands at noon of the next, well away from midnight.
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(ember::UtcClock::kUnixEpochTicks + 20000 * kDay + kDay / 2);
  ember::Engine engine{{.seed = 3, .utc = clock}};
  GlobalDataConfigLoader* loader = nullptr;
  UserDataManager* save = nullptr;
  UserLoginService* login = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  ShopManager* shop = nullptr;
  int refreshes = 0;
};

TEST_F(Shop, TheShopRefreshesOnceADayEvenWhenTheLobbyStartsItTwice) {
  // A last refresh three days back makes the first Init refresh; the second then finds today's
  // refresh already done.
  data->ShopData->timeRefreshShop.Set(TimeManagerUTC::ToDayIndexUtc() - 3);
  shop->Init();
  shop->Init();
  EXPECT_EQ(refreshes, 1);
  ASSERT_EQ(shop->GetDailyItems().size(), 2u);
  auto yesterday = shop->GetDailyItems()[0];

  clock->Advance(86400);
  // The day change is raised by hand, with the new date's midnight, and reaches the shop through
  // the login service.
  login->OnNewUtcDayUtc(TimeManagerUTC::NormalizeToUtcDate(TimeManagerUTC::UtcNow()));
  EXPECT_EQ(refreshes, 2) << "midnight refreshes the open shop once";
  EXPECT_NE(shop->GetDailyItems()[0], yesterday);
  shop->Init();
  EXPECT_EQ(refreshes, 2) << "already refreshed today";
}

TEST_F(Shop, AnItemIsPaidAndGrantedOnceAndOnlyWhileListed) {
  shop->Init();
  auto item = shop->GetDailyItems()[0];
  ASSERT_EQ(item->price, BigNumber(100)) << "5 pieces x 2 gems at 10 gold a gem";
  Hold(EResourceType::Gold, 100);
  ASSERT_TRUE(shop->PurchasedResource(item)) << "exactly the price is enough";
  EXPECT_TRUE(item->isBought);
  EXPECT_EQ(UserResource::HeldAmount(item->resource), BigNumber(5));
  // 150 is more than the price, so the refusal is due to the item being bought already, not to a
  // lack of gold.
  Hold(EResourceType::Gold, 150);
  EXPECT_FALSE(shop->PurchasedResource(item)) << "a second confirm buys nothing";
  EXPECT_EQ(Held(EResourceType::Gold), BigNumber(150));
  EXPECT_EQ(UserResource::HeldAmount(item->resource), BigNumber(5));

  auto market = shop->GetBlackMarketItems()[0];
  ASSERT_EQ(market->price, BigNumber(30));
  // One stone short of the price of 30; a refused purchase must leave both the stones and the
  // scrolls as they were.
  Hold(EResourceType::DevilStone, 29);
  EXPECT_FALSE(shop->PurchasedBlackMarketHeroPiece(market)) << "the stones never go below 0";
  EXPECT_EQ(Held(EResourceType::DevilStone), BigNumber(29));
  EXPECT_EQ(Held(EResourceType::Scroll), BigNumber(0));
  EXPECT_FALSE(shop->PurchasedResource(market)) << "a market item is not a daily item";

  // Taken before the refresh, so below it is a gift of the day before.
  auto gift = shop->GetDailyGifts()[0];
  shop->RefreshShop();
  // Now there are stones enough, which leaves the missing listing as the reason for the refusal.
  Hold(EResourceType::DevilStone, 100);
  EXPECT_FALSE(shop->PurchasedBlackMarketHeroPiece(market)) << "no longer listed after the day turned";
  EXPECT_EQ(Held(EResourceType::DevilStone), BigNumber(100));
  EXPECT_TRUE(shop->ClaimGift(gift)) << "an ad that ends after midnight still pays its gift";
  EXPECT_FALSE(shop->ClaimGift(gift));
  auto today = shop->GetDailyGifts()[0];
  EXPECT_TRUE(shop->ClaimGift(today));
  EXPECT_FALSE(shop->ClaimGift(today));
  // The 150 gold left from above plus 1000 from the two gift claims that went through; the
  // repeated claims added nothing.
  EXPECT_EQ(Held(EResourceType::Gold), BigNumber(1150));
}

TEST_F(Shop, BundleLimitsAndBundleClaimsStartAgainEachDay) {
  shop->Init();
  struct Case {
    int limit;
    bool can_buy;
    int remaining;
  };
  // A limit of -1 means no limit and is also reported as the remaining count, 0 forbids buying,
  // and 2 allows two a day. Both queries come before the purchase, so they see a count of 0.
  for (Case c : {Case{-1, true, -1}, Case{0, false, 0}, Case{2, true, 2}}) {
    BundleDataConfig bundle;
    bundle.assetName = "bundle_" + std::to_string(c.limit);
    bundle.purchaseLimit = c.limit;
    bundle.resourceReward = {std::make_shared<GameResource>(EResourceType::Gem, BigNumber(1))};
    EXPECT_EQ(shop->CanPurchaseBundle(&bundle), c.can_buy) << c.limit;
    EXPECT_EQ(shop->GetBundleRemainingPurchaseCount(&bundle), c.remaining) << c.limit;
    EXPECT_EQ(shop->PurchaseBundle(&bundle, true), c.can_buy) << c.limit;
  }
  BundleDataConfig twice;
  // Another object under the same asset name shares the count of the loop's bundle_2. That one was
  // bought once, so this purchase is the second and reaches the limit.
  twice.assetName = "bundle_2";
  twice.purchaseLimit = 2;
  EXPECT_TRUE(shop->PurchaseBundle(&twice, false));
  EXPECT_FALSE(shop->CanPurchaseBundle(&twice));

  const EventRewardEntry& pack = loader->ShopConfig()->goldShop.at(0);
  Hold(EResourceType::Gem, 100);
  EXPECT_TRUE(shop->TryClaimShopBundle(&pack, nullptr));
  EXPECT_TRUE(shop->TryClaimShopBundle(&pack, nullptr));
  EXPECT_FALSE(shop->TryClaimShopBundle(&pack, nullptr)) << "twice a day";
  // Two packs at 10 gems each; the third try cost nothing.
  EXPECT_EQ(Held(EResourceType::Gem), BigNumber(80));
  shop->RefreshShop();
  EXPECT_TRUE(shop->CanPurchaseBundle(&twice));
  EXPECT_TRUE(shop->CanClaimShopBundle(&pack));
}

}  // namespace
}  // namespace emberwall
