/*
 * Checks the spin's odds, miss count, level upgrades, free spins, coin rewards and Skull payout.
 * The tier draw works in two steps: DiscoverRandomResourceTier stores a tier, which ResourceTier
 * then returns. The level in spinLevel decides which odds and rewards apply, so tests set it
 * directly to reach the table row they need.
 */
#include "battle/run/in_game_spin_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "battle/run/in_game_artifact_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "run_fixture.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// The run's tables: level 1 pays Hero 60 %, Coin 25 %, Card 10 %, None 5 % and rolls Common 70 %, Rare 20 %,
// Epic 8 %, Legend 2 %; the pity adds nothing, so the draws show the plain odds.
struct SpinTest : ::testing::Test {
  // A campaign run whose level has no start rule yet: the spin reports it and gives no mode free spins.
  void Init() {
    // Reports are collected around Init alone. The ASSERT keeps Reports()[0] from being read on an
    // empty list, but a failure leaves just this helper, not the calling test.
    ember::testing::ExpectReports reports;
    spin.Init();
    ASSERT_EQ(reports.Count(), 1u);
    EXPECT_EQ(reports.Reports()[0], "InGameSpinManager: Game mode rule is missing for Campaign.");
  }
  testing::RunFixture run;
  InGameSpinManager& spin = InGameSpinManager::Ins();
};

TEST_F(SpinTest, ResultKindsAndTiersFollowTheLevelsOdds) {
  Init();
  // At 20000 rolls the 0.60 share has the widest spread, a standard deviation of about 0.0035, so
  // the tolerance of 0.012 is some 3.5 deviations and still tells a share of 0.02 from 0.
  constexpr int kRolls = 20000;
  std::map<EInGameResourceType, int> kinds;
  std::map<HeroTier, int> tiers;
  for (int i = 0; i < kRolls; ++i) {
    ++kinds[spin.GetRandomInGameResourceType()];
    spin.DiscoverRandomResourceTier();
    ++tiers[spin.ResourceTier()];
  }
  struct Odds {
    int count;
    double share;
  };
  for (auto [count, share] :
       {Odds{kinds[EInGameResourceType::Hero], 0.60}, Odds{kinds[EInGameResourceType::Coin], 0.25},
        Odds{kinds[EInGameResourceType::Card], 0.10}, Odds{kinds[EInGameResourceType::None], 0.05},
        Odds{tiers[HeroTier::Common], 0.70}, Odds{tiers[HeroTier::Rare], 0.20},
        Odds{tiers[HeroTier::Epic], 0.08}, Odds{tiers[HeroTier::Legend], 0.02}}) {
    EXPECT_NEAR(count / double(kRolls), share, 0.012) << "expected share " << share;
  }
  EXPECT_EQ(kinds[EInGameResourceType::Spirit], 0);
  EXPECT_EQ(tiers[HeroTier::Mythic], 0);
  EXPECT_FLOAT_EQ(spin.GetTierProbability(HeroTier::Epic), 8.0f) << "weights are hundredths of a percent";
  EXPECT_FLOAT_EQ(spin.GetTierProbability(HeroTier::Mythic), 0.0f);
}

TEST_F(SpinTest, ALegendResetsTheMissCountAndEveryOtherTierIsAMiss) {
  Init();
  spin.spinLevel.Set(2);  // Common or Legend, half and half
  int misses_seen = 0;
  for (int i = 0; i < 200; ++i) {
    int before = spin.CountMiss();
    spin.DiscoverRandomResourceTier();
    if (spin.ResourceTier() == HeroTier::Legend) {
      EXPECT_EQ(spin.CountMiss(), 0);
    } else {
      EXPECT_EQ(spin.CountMiss(), before + 1);
      ++misses_seen;
    }
  }
  // About 100 misses are expected in 200 even rolls, with a standard deviation near 7, so chance
  // alone hardly reaches either bound.
  EXPECT_GT(misses_seen, 50);
  EXPECT_LT(misses_seen, 150);
}

TEST_F(SpinTest, LevelsRiseByWholeStepsUnclampedAndTheFirstTutorialSpinsFromLevelZero) {
  Init();
  EXPECT_EQ(spin.spinLevel.Value(), 1);
  EXPECT_FALSE(spin.IsMaxLevelSpin());
  // The fraction is dropped: 1 + 1 = 2, then 2 + 2 = 4, where rounding would give 3 and 6.
  spin.UpgradeSpin(1.9f);
  EXPECT_EQ(spin.spinLevel.Value(), 2);
  EXPECT_TRUE(spin.IsSpinLevelReached(2));
  spin.UpgradeSpin(2.9f);
  EXPECT_EQ(spin.spinLevel.Value(), 4);
  EXPECT_FALSE(spin.IsMaxLevelSpin());
  spin.spinLevel.Set(11);
  spin.UpgradeSpin(2);
  EXPECT_EQ(spin.spinLevel.Value(), 13) << "no clamp at the top level (12)";
  EXPECT_TRUE(spin.IsMaxLevelSpin());
  spin.spinLevel.Set(1);
  spin.UpgradeToMaxSpinLevel();
  EXPECT_EQ(spin.spinLevel.Value(), 12);

  // Between these two loops just the play mode changes, with no new Init, so the mode is consulted
  // at the draw and decides the kind.
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Tutorial);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(spin.GetRandomInGameResourceType(), EInGameResourceType::Coin);
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Tutorial2);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(spin.GetRandomInGameResourceType(), EInGameResourceType::Hero);
}

TEST_F(SpinTest, TalentsSetTheStartingLevelAndFreeSpinsAndTheLastFreeSpinTurnsSpinsNormal) {
  run.Learn({}, {101, 103});  // FreeTimes 2, Spinner 2
  InGameFortressWallManager::Ins().Init();
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Tutorial2);  // no mode free spins
  // Init takes the starting level and the free spins from the talents, so it comes after Learn and
  // the wall manager's Init. It is called directly because the helper above expects the Campaign
  // report.
  spin.Init();
  EXPECT_EQ(spin.spinLevel.Value(), 2);
  EXPECT_EQ(spin.GetFreeSpinCount(), 2);
  EXPECT_TRUE(spin.IsSpinType(EInGameSpinType::Free));
  spin.ConsumeFreeSpin();
  EXPECT_TRUE(spin.IsSpinType(EInGameSpinType::Free));
  spin.ConsumeFreeSpin();
  EXPECT_TRUE(spin.IsSpinType(EInGameSpinType::Normal));
  EXPECT_EQ(spin.GetFreeSpinCount(), 0);
}

TEST_F(SpinTest, CoinResultsPayTheLevelsRewardRoundedAndMissingRowsPayNothing) {
  run.StartWallet();
  Init();
  double start = run.Coins();
  spin.AddInGameResourceCoin(HeroTier::Common);
  EXPECT_EQ(run.Coins(), start + 10);
  spin.AddInGameResourceCoin(HeroTier::Rare);
  EXPECT_EQ(run.Coins(), start + 30) << "20.5 is paid as 20, half to even";
  // Neither Legend at level 1 nor Common at level 2 has a reward row, so the total stays 30 above
  // the start.
  spin.AddInGameResourceCoin(HeroTier::Legend);
  spin.spinLevel.Set(2);
  spin.AddInGameResourceCoin(HeroTier::Common);
  EXPECT_EQ(run.Coins(), start + 30);
}

TEST_F(SpinTest, TheSkullPaysItsCoinsOnEveryThirdCountedSpin) {
  run.Own(11, 1);  // Skull: 15 coins every 3 spins
  run.StartWallet();
  Init();
  InGameArtifactManager::Ins().Init();
  double start = run.Coins();
  std::vector<double> paid;
  for (int i = 0; i < 7; ++i) {
    spin.SetSpinCount();
    // These are running totals, so 15 is repeated until spin 6 adds the next 15. A payout does not
    // reset spinCount, which runs on to 7.
    paid.push_back(run.Coins() - start);
  }
  EXPECT_EQ(paid, (std::vector<double>{0, 0, 15, 15, 15, 30, 30}));
  EXPECT_EQ(spin.spinCount, 7);
}

}  // namespace
}  // namespace emberwall
