/*
 * Buys levels and stars for one hero through the free functions `UpgradeHeroLevel` and
 * `UpgradeHeroStar`, and checks each effect of a purchase: the outcome returned, the gold and
 * pieces taken, the write, the analytics event and the upgrade signal. The fixture places a save
 * manager whose writer only counts, records analytics in memory and listens to the global signal,
 * so the tests compare plain counters and lists. A refused purchase has to leave all of these as
 * they were. Writes are counted only after waiting for the writer, since they may end later than
 * the call that caused them.
 */
#include "lobby/legion/hero_upgrade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "../../shell/platform_fakes.h"
#include "foundation/game_events.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

// Common heroes: level 1 -> 2 costs 100 gold and 2 pieces, 2 -> 3 (the maximum) 200 gold and 3 pieces; star
// 0 -> 1 (the maximum) 50 gold and 5 pieces.
class HeroUpgradeTest : public ::testing::Test {
 protected:
  HeroUpgradeTest() {
    testing::Platform(tables.Engine()).SetAnalytics(analytics);
    manager = &tables.PlaceService<UserDataManager>();
    manager->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    auto data = std::make_shared<UserData>();
    data->Initialize();
    // Ten pieces cover both level steps (2 + 3, leaving 5) or the one star (5, leaving 5), so in
    // these tests pieces never run short and gold decides.
    squire = std::make_shared<LegionSaveData>("squire", HeroTier::Common, 1, 0, true, false);
    squire->pieces = 10;
    data->LegionData->legionDataList = {squire};
    manager->SetData(data);
    announced =
        GameEvents::OnHeroUpgraded().Add([this](HeroUpgradedSignal s) { upgraded.push_back(s.heroId); });
  }
  // The event outlives the test: a listener left behind would write into a finished test's list.
  ~HeroUpgradeTest() override { GameEvents::OnHeroUpgraded().Remove(announced); }

  void SetGold(int amount) {
    manager->GetUserData()->ResourceData->GetGameResource(EResourceType::Gold)->SetAmount(amount);
  }
  int Gold() {
    return manager->GetUserData()->ResourceData->GetGameResource(EResourceType::Gold)->GetAmount().ToInt();
  }

  testing::TableFixture tables{"legion"};
  // Shared with the platform, so the test can read here what the upgrade code reported there.
  std::shared_ptr<testing::RecordedAnalytics> analytics = std::make_shared<testing::RecordedAnalytics>();
  UserDataManager* manager = nullptr;
  LegionSaveDataPtr squire;
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    manager->WaitForWrites();
    return writes;
  }
  std::vector<std::string> upgraded;
  SignalEvent<HeroUpgradedSignal>::Handle announced;
};

TEST_F(HeroUpgradeTest, EachTapPaysForOneLevelAndIsSavedAtOnce) {
  SetGold(1000);
  HeroUpgradeOutcome first = UpgradeHeroLevel("squire");
  EXPECT_EQ(first.result, EHeroUpgradeResult::Upgraded);
  EXPECT_EQ(first.previous, 1);
  EXPECT_EQ(first.current, 2);
  EXPECT_EQ(Gold(), 900);
  EXPECT_EQ(squire->pieces, 8);
  EXPECT_GE(Writes(), 1) << "in the file before the screen animates";
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"game:hero_upgrade_level"}));
  // `std::get` throws if the field holds another type, so these lines also pin the level as a
  // 64-bit integer and the tier as its name in text.
  EXPECT_EQ(std::get<std::int64_t>(analytics->last_fields.at("previous_level")), 1);
  EXPECT_EQ(std::get<std::string>(analytics->last_fields.at("tier")), "Common");

  EXPECT_EQ(UpgradeHeroLevel("squire").current, 3);
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(squire->pieces, 5);

  // Level 3 has no next row: the call is answered without a charge, and the signal list below
  // still holds only the two real upgrades.
  HeroUpgradeOutcome at_maximum = UpgradeHeroLevel("squire");
  EXPECT_EQ(at_maximum.result, EHeroUpgradeResult::AtMaximum) << "the tutorial's direct call finds no row";
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(upgraded, (std::vector<std::string>{"squire", "squire"}));
}

TEST_F(HeroUpgradeTest, WhatCannotBePaidChangesNothing) {
  // One gold short of the 100 needed, while the 10 pieces cover the 2 asked for. One short
  // resource must refuse the whole price, so the pieces may not be taken before the gold is
  // checked.
  SetGold(99);
  int writes_before = Writes();
  HeroUpgradeOutcome outcome = UpgradeHeroLevel("squire");
  EXPECT_EQ(outcome.result, EHeroUpgradeResult::NotEnough);
  // The cost lists both gold and pieces, the one that is covered included. ASSERT stops here if
  // the list has another size.
  ASSERT_EQ(outcome.cost.size(), 2u) << "the screen names what is missing";
  EXPECT_EQ(squire->level, 1);
  EXPECT_EQ(Gold(), 99);
  EXPECT_EQ(squire->pieces, 10);
  EXPECT_EQ(Writes(), writes_before);
  EXPECT_TRUE(upgraded.empty());
  EXPECT_TRUE(analytics->events.empty());

  // A hero without an entry in the legion list is answered with `Locked`, for levels and stars
  // alike, and not with a price it cannot pay.
  EXPECT_EQ(UpgradeHeroLevel("locked_scout").result, EHeroUpgradeResult::Locked);
  EXPECT_EQ(UpgradeHeroStar("locked_scout").result, EHeroUpgradeResult::Locked);
}

TEST_F(HeroUpgradeTest, AStarCostsPiecesAndStopsAtTheMaximum) {
  // The star takes 50 of the 60 gold and 5 of the 10 pieces, leaving 10 and 5.
  SetGold(60);
  HeroUpgradeOutcome outcome = UpgradeHeroStar("squire");
  EXPECT_EQ(outcome.result, EHeroUpgradeResult::Upgraded);
  EXPECT_EQ(squire->star, 1);
  EXPECT_EQ(squire->pieces, 5);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(std::get<std::int64_t>(analytics->last_fields.at("previous_star")), 0);
  EXPECT_EQ(std::get<std::int64_t>(analytics->last_fields.at("star")), 1);
  // The 10 gold left could not pay for another star, yet the answer is `AtMaximum` and not
  // `NotEnough`: the maximum takes precedence over the price.
  EXPECT_EQ(UpgradeHeroStar("squire").result, EHeroUpgradeResult::AtMaximum);
  EXPECT_EQ(squire->star, 1);
}

}  // namespace
}  // namespace emberwall
