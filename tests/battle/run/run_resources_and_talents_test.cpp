/*
 * Drives the talent manager, the in-game wallet and the stat service through RunFixture, which
 * sets what the player has learned and owns before a run. The first two tests run in a fixed
 * order: learn or own, call Init on the talents, then read values or start the wallet. The last
 * test needs no setup, as it only installs and removes a stat rule on the service.
 */
#include <gtest/gtest.h>

#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/run/in_game_service_manager.h"
#include "config/fortress_wall_global_data_config.h"
#include "player/user_resource.h"
#include "run_fixture.h"

namespace emberwall {
namespace {

TEST(RunTalentsTest, MinorValuesSumByKindMajorsAnswerOnlyAfterInit) {
  testing::RunFixture run;
  // Learning alone changes nothing the manager answers: the two checks before Init still get false
  // and 0.
  run.Learn({1, 2, 3, 99}, {101, 999});
  InGameFortressWallManager& talents = InGameFortressWallManager::Ins();
  EXPECT_FALSE(talents.HasMajorNode(EMajorFortressWallNodeType::FreeTimes)) << "a run that never loads them";
  EXPECT_EQ(talents.GetMinorNodeValue(EMinorFortressWallNodeType::Durability), 0);

  talents.Init();
  EXPECT_FLOAT_EQ(talents.GetMinorNodeValue(EMinorFortressWallNodeType::Durability), 12.5f);
  EXPECT_FLOAT_EQ(talents.GetMinorNodeValue(EMinorFortressWallNodeType::Mighty), 3);
  EXPECT_EQ(talents.GetMinorNodeValue(EMinorFortressWallNodeType::Bounty), 0);
  EXPECT_TRUE(talents.HasMajorNode(EMajorFortressWallNodeType::FreeTimes));
  EXPECT_FALSE(talents.HasMajorNode(EMajorFortressWallNodeType::SoulStone));
  const auto* params =
      talents.GetMajorNodeParams<IntValueFortressWallMajorNodeParams>(EMajorFortressWallNodeType::FreeTimes);
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->value, 2);
  // The node is held, but its parameters are integers, so asking for the float type must give null
  // rather than a wrongly cast pointer.
  EXPECT_EQ(talents.GetMajorNodeParams<FloatValueFortressWallMajorNodeParams>(
                EMajorFortressWallNodeType::FreeTimes),
            nullptr);
}

TEST(RunResourcesTest, StartingCoinsAndSpiritAddTheBootAndSoulStoneAndEachEntryStaysOneObject) {
  testing::RunFixture run;
  run.Own(3, 1);         // Boot: 20.5 coins, rounded half to even to 20
  run.Learn({}, {102});  // SoulStone: 4 spirit
  InGameFortressWallManager::Ins().Init();
  UserInGameData& wallet = run.StartWallet();
  ASSERT_EQ(wallet.InGameResources.size(), 2u);
  EXPECT_EQ(wallet.InGameResources[0]->GetResourceType(), EInGameResourceType::Coin);
  // The boot's 20 coins leave 100 as the run's own start; the talent's 4 spirit likewise leave 1.
  EXPECT_EQ(run.Coins(), 120);
  EXPECT_EQ(run.Spirit(), 5);

  // Kept to compare after the adds and the overdraw: callers may hold on to an entry, so its
  // amount must change in place.
  InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
  UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(2.5));
  UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(3.5));
  // 120 + 2 + 4 = 126; rounding halves upward would give 3 + 4 and end at 127.
  EXPECT_EQ(run.Coins(), 126) << "type-and-number amounts are rounded half to even: 2 and 4";
  UserResource::ConsumeInGameResource(EInGameResourceType::Coin, BigNumber(500));
  EXPECT_EQ(run.Coins(), 0) << "never below 0";
  EXPECT_EQ(coins, UserResource::GetInGameResource(EInGameResourceType::Coin));
  EXPECT_FALSE(UserResource::IsInGameEnoughResource(EInGameResourceType::Card, BigNumber(1)));
  // The wallet began with two entries; the Card question above added the third although its answer
  // was false.
  EXPECT_EQ(wallet.InGameResources.size(), 3u) << "a type asked for is appended with 0";
}

TEST(RunServicesTest, KeyedStatsPassThroughUnlessAModeInstallsARule) {
  testing::RunFixture run;
  // Doubles a single key and returns the others unchanged, so the checks can tell that the key
  // reaches the rule.
  struct Double final : IInGameStatApplier {
    int ApplyIntStat(EStatKey key, int v) override { return key == EStatKey::StartingCoin ? v * 2 : v; }
    float ApplyFloatStat(EStatKey, float v) override { return v; }
  } rule;
  InGameServiceManager& services = InGameServiceManager::Ins();
  EXPECT_EQ(services.ApplyIntStat(EStatKey::StartingCoin, 120), 120);
  services.SetStatApplier(&rule);
  EXPECT_EQ(services.ApplyIntStat(EStatKey::StartingCoin, 120), 240);
  EXPECT_EQ(services.ApplyIntStat(EStatKey::SoulStoneCost, 3), 3);
  // The rule lives on this test's stack while the service is reached through a global accessor, so
  // it has to be taken out before the test returns.
  services.SetStatApplier(nullptr);
  EXPECT_EQ(services.ApplyIntStat(EStatKey::StartingCoin, 120), 120);
}

}  // namespace
}  // namespace emberwall
