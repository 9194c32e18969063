// Resetting a hero's level on the legion fixture: a Common hero's level 1 -> 2 costs 100 gold and 2 pieces,
// 2 -> 3 costs 200 gold and 3 pieces. One free reset, three by ad a day, paid ones without limit at 50 gems.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../config/table_fixture.h"
#include "../../shell/platform_fakes.h"
#include "foundation/time_manager_utc.h"
#include "lobby/legion/hero_level_reset_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_hero_level_reset_data.h"
#include "player/user_legion_data.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Each test starts from a squire at level 3 and star 1 with no pieces, so a full reset has two
// levels to refund: 100 + 200 gold and 2 + 3 pieces. The hero is saved through a writer that only
// counts its calls.
class HeroLevelResetTest : public ::testing::Test {
 protected:
  HeroLevelResetTest() {
    save = &tables.PlaceService<UserDataManager>();
    save->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    auto data = std::make_shared<UserData>();
    data->Initialize();
    squire = std::make_shared<LegionSaveData>("squire", HeroTier::Common, 3, 1, true, false);
    data->LegionData->legionDataList = {squire};
    save->SetData(data);
  }
  int Held(EResourceType type) {
    return save->GetUserData()->ResourceData->GetGameResource(type)->GetAmount().ToInt();
  }
  int Pieces() { return squire->pieces; }

  // Declared ahead of `lobby` and `resets` because members are built in this order: the scene
  // comes from this engine, and `resets` is looked up among the managers that `lobby` has just
  // placed. The constructor body, which hands over the save, runs after all of them.
  testing::TableFixture tables{"legion"};
  UserDataManager* save = nullptr;
  LegionSaveDataPtr squire;
  ember::Node& lobby = testing::PlaceLobbyManagers(tables.Engine().CreateScene("SceneLobby"));
  HeroLevelResetManager& resets = ::emberwall::testing::Placed<HeroLevelResetManager>();
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    save->WaitForWrites();
    return writes;
  }
};

TEST_F(HeroLevelResetTest, AFreeResetRefundsEveryLevelAndKeepsTheStar) {
  // Read before the reset because the test never sets the starting gold; only the difference of
  // 300 is known.
  int gold = Held(EResourceType::Gold);
  GameResourceList rewards;
  ASSERT_TRUE(resets.TryResetFree("squire", rewards));
  EXPECT_EQ(squire->level, 1);
  EXPECT_EQ(squire->star, 1);
  EXPECT_EQ(Held(EResourceType::Gold), gold + 300);
  EXPECT_EQ(Pieces(), 5) << "pieces come back as this hero's";
  // Two levels with two costs each come back as two entries, so the amounts are summed per
  // resource instead of listed per level.
  EXPECT_EQ(rewards.size(), 2u);
  EXPECT_GE(Writes(), 1);
  EXPECT_EQ(resets.GetResetCount("squire", EHeroLevelResetMethod::Free), 1);

  // Raised above level 1 again so that the spent free reset is the only ground left for refusing.
  squire->level = 2;
  EXPECT_FALSE(resets.CanReset("squire", EHeroLevelResetMethod::Free)) << "the one free reset is used";
  EXPECT_FALSE(resets.TryResetFree("squire", rewards));
  // The list still held the two rewards of the first reset; a refused call has to empty it, or a
  // screen would show them again.
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(squire->level, 2);
}

TEST_F(HeroLevelResetTest, APaidResetNeedsItsPriceAndLevelOneOrALockedHeroCannotReset) {
  GameResourceList rewards;
  // 40 gems are below the price of 50. The later 60 cover it and leave 10.
  save->GetUserData()->ResourceData->GetGameResource(EResourceType::Gem)->SetAmount(40);
  EXPECT_FALSE(resets.CanReset("squire", EHeroLevelResetMethod::Currency));
  EXPECT_FALSE(resets.TryResetByCurrency("squire", rewards));
  EXPECT_EQ(squire->level, 3) << "nothing changes";
  save->GetUserData()->ResourceData->GetGameResource(EResourceType::Gem)->SetAmount(60);
  ASSERT_TRUE(resets.TryResetByCurrency("squire", rewards));
  EXPECT_EQ(Held(EResourceType::Gem), 10);
  EXPECT_EQ(squire->level, 1);
  // -1 stands for no limit, so it must not be compared with a count as if it were a maximum.
  EXPECT_EQ(resets.GetMaxResetCount(EHeroLevelResetMethod::Currency), -1);

  // The paid reset has just put the squire at level 1. The free and ad resets are still unused
  // here, so it is the level that rules them out.
  for (auto method :
       {EHeroLevelResetMethod::Free, EHeroLevelResetMethod::Ads, EHeroLevelResetMethod::Currency})
    EXPECT_FALSE(resets.CanReset("squire", method)) << "level 1";
  // This hero has no entry in the save's legion list at all.
  EXPECT_FALSE(resets.CanReset("locked_scout", EHeroLevelResetMethod::Free));
}

TEST_F(HeroLevelResetTest, TheAdCountIsForToday) {
  UserHeroLevelResetData& counts = *save->GetUserData()->HeroLevelResetData;
  counts.AdsCount = 3;
  EXPECT_FALSE(resets.CanReset("squire", EHeroLevelResetMethod::Ads));
  // With yesterday stored, asking `CanReset` is enough to start the new day: the query itself sets
  // the stored ad count back to 0.
  counts.LastDailyResetDayIndex = TimeManagerUTC::ToDayIndexUtc() - 1;
  EXPECT_TRUE(resets.CanReset("squire", EHeroLevelResetMethod::Ads)) << "a new day gives them back";
  EXPECT_EQ(counts.AdsCount, 0);
  counts.AddResetCount(EHeroLevelResetMethod::Ads);
  counts.FreeCount = 1;
  counts.LastDailyResetDayIndex = TimeManagerUTC::ToDayIndexUtc() - 1;
  EXPECT_TRUE(counts.TryResetDailyCount());
  EXPECT_EQ(counts.AdsCount, 0);
  EXPECT_EQ(counts.FreeCount, 1) << "only the ad count is daily";
  counts.AddResetCount(EHeroLevelResetMethod::Ads);
  // The refill needs today to be later than the stored day, not merely different from it. With a
  // stored day 365 ahead the single ad use stays counted.
  counts.LastDailyResetDayIndex = TimeManagerUTC::ToDayIndexUtc() + 365;
  EXPECT_FALSE(counts.TryResetDailyCount()) << "a day already passed on a clock set back refills nothing";
  EXPECT_EQ(counts.AdsCount, 1);
}

}  // namespace
}  // namespace emberwall
