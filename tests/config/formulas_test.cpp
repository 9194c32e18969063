/*
 * Pins the formulas for chapter numbers, enemy growth and rewards, which are static calls without
 * objects to set up. The hit point scales are percentages to add: 0 leaves the authored body, and
 * a body becomes base x (1 + scale / 100). Several expectations turn a scale back into such a
 * factor before comparing floors or kinds. The last test follows a recon amount through its two
 * increases.
 */
#include "config/formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace emberwall {
namespace {

TEST(Formula, ChapterNumbersAndTowerFloors) {
  EXPECT_EQ(Formula::GetChapterFromSub(1, 1), 1);
  EXPECT_EQ(Formula::GetChapterFromSub(2, 3), 6);
  EXPECT_EQ(Formula::GetChapterFromSub(0, 2), 0);
  // The last digit decides, not divisibility: 12 is a multiple of 4 yet Normal, while 4, 8 and 14
  // are Elite and 10 and 20 are Boss.
  for (auto [floor, type] : {std::pair{10, EnemyType::Boss},
                             {4, EnemyType::Elite},
                             {8, EnemyType::Elite},
                             {12, EnemyType::Normal},
                             {14, EnemyType::Elite},
                             {20, EnemyType::Boss},
                             {1, EnemyType::Normal},
                             {11, EnemyType::Normal}}) {
    EXPECT_EQ(Formula::GetEnemyFloorType(floor), type) << floor;
  }
}

TEST(Formula, EnemyHitPointGrowth) {
  EXPECT_EQ(Formula::GetCampaignEnemyHpScaleByWave(10.0f, 1.0f), 0);
  EXPECT_EQ(Formula::GetCampaignEnemyHpScaleByWave(10.0f, 2.0f), 10);
  // Growth compounds from the second wave on: 1.1 x 1.1 = 1.21, so 21 and not 20.
  EXPECT_NEAR(Formula::GetCampaignEnemyHpScaleByWave(10.0f, 3.0f), 21, 1e-4);
  // The first wave of the first chapter stays at 0 however large the other arguments are,
  // including the closing factor of 3.
  EXPECT_EQ(Formula::GetCampaignEnemyHpScaleByWave(5000.0f, 1, 1, 0.3f, 0.5f, 0.2f, 3.0f), 0);
  // Four steps of 0.1 give 1.1 to the 4th = 1.4641; the last argument doubles it to 2.9282, and
  // taking off the 1 leaves 192.82 percent.
  EXPECT_NEAR(Formula::GetCampaignEnemyHpScaleByWave(1.0f, 1, 5, 0.0f, 0.0f, 0.1f, 2.0f), 192.82, 1e-4);
  // Chapter 3: (1 + 0.5 / (0.5 x 2 + 1))^2 = 1.5625.
  EXPECT_NEAR(Formula::GetCampaignEnemyHpScaleByWave(1.0f, 3, 1, 0.5f, 0.5f, 0.0f, 1.0f), 56.25, 1e-4);
  // The stage form agrees with the wave form at wave 1, and a stage of 0 gives 0.
  EXPECT_NEAR(Formula::GetEnemyHpScaleByStage(1.0f, 3, 0.5f, 0.5f), 56.25, 1e-4);
  EXPECT_EQ(Formula::GetEnemyHpScaleByStage(1.0f, 0, 0.5f, 0.5f), 0);
  // A negative rate is cut to 0 and does not weaken the enemy; otherwise the rate is turned into a
  // percentage, 0.25 to 25.
  EXPECT_EQ(Formula::GetCampaignEnemyDamageScaleByWave(-1), 0);
  EXPECT_FLOAT_EQ(Formula::GetCampaignEnemyDamageScaleByWave(0.25f), 25);
}

TEST(Formula, TowerEnemiesGrowFloorByFloorAndTheStrongerKindsMore) {
  const int normal = static_cast<int>(EnemyType::Normal), elite = static_cast<int>(EnemyType::Elite),
            world = static_cast<int>(EnemyType::BossWorld);
  for (int kind : {normal, elite, world})
    EXPECT_EQ(Formula::GetInfinityTowerEnemyHpScaleByFloor(1, kind), 0) << "the first floor as authored";
  double last = 0;
  // The loop starts at 2 because floor 1 gives 0, the value that last begins with. The assertion
  // stops at the first floor that fails to grow.
  for (int floor = 2; floor <= 100; ++floor) {
    const double now = Formula::GetInfinityTowerEnemyHpScaleByFloor(floor, normal);
    ASSERT_GT(now, last) << floor;
    last = now;
  }
  // Ratios between floors make sense only for the whole factor, not for the added percentage:
  // 415.98 percent becomes 5.1598.
  const auto factor = [&](int floor) {
    return 1 + Formula::GetInfinityTowerEnemyHpScaleByFloor(floor, normal) / 100;
  };
  EXPECT_NEAR(Formula::GetInfinityTowerEnemyHpScaleByFloor(10, normal), 415.98, 0.01) << "1.2 to the 9th";
  // The same step on near and far floors.
  for (int floor : {2, 18, 19, 27, 60}) EXPECT_NEAR(factor(floor) / factor(floor - 1), 1.2, 1e-9) << floor;
  // For the normal kind, 1.2 to the 399th is about 4e31, or 4e33 as a percentage, still below the
  // float limit of about 3.4e38.
  for (int kind : {normal, world, static_cast<int>(EnemyType::Boss)})
    EXPECT_TRUE(std::isfinite(static_cast<float>(Formula::GetInfinityTowerEnemyHpScaleByFloor(400, kind))))
        << "far floors stay within what the spawner's float holds";
  EXPECT_GT(Formula::GetInfinityTowerEnemyHpScaleByFloor(10, elite),
            Formula::GetInfinityTowerEnemyHpScaleByFloor(10, normal));
  EXPECT_GT(Formula::GetInfinityTowerEnemyHpScaleByFloor(10, world),
            Formula::GetInfinityTowerEnemyHpScaleByFloor(10, elite));
}

// A boss floor's leader of the Boss kind, three times a mini-boss's body in the campaign, weighs about what a
// mini-boss does on the same floor, near and far.
TEST(Formula, TowerBossesWeighWhatAMiniBossDoes) {
  const auto hp = [](double base, EnemyType kind, int floor) {
    return base * (1 + Formula::GetInfinityTowerEnemyHpScaleByFloor(floor, static_cast<int>(kind)) / 100);
  };
  struct Pair {
    double boss, miniBoss;
  };
  // The authored bodies stand at 3000 / 900 = 3.3 and 5200 / 1400 = 3.7, so the band below holds
  // only if the Boss scale lies well under the MiniBoss scale, on floor 1 as well. The first-floor
  // check for zero above therefore cannot include Boss.
  for (const Pair pair : {Pair{3000, 900}, Pair{5200, 1400}}) {
    for (int floor : {1, 10, 20, 30, 60}) {
      const double ratio =
          hp(pair.boss, EnemyType::Boss, floor) / hp(pair.miniBoss, EnemyType::MiniBoss, floor);
      EXPECT_GT(ratio, 0.85) << pair.boss << " on floor " << floor;
      EXPECT_LT(ratio, 1.2) << pair.boss << " on floor " << floor;
    }
  }
  EXPECT_GT(hp(3000, EnemyType::Boss, 20), hp(3000, EnemyType::Boss, 10)) << "a boss grows with the floors";
  EXPECT_EQ(hp(3000, EnemyType::BossWorld, 1), 3000) << "a world boss keeps its whole body";
}

TEST(Formula, RunAndGateRewards) {
  EXPECT_EQ(Formula::GetNormalCampaignWaveGoldReward(3, 0), 11);
  EXPECT_EQ(Formula::GetNormalCampaignWaveGoldReward(10, 2), 235);
  EXPECT_EQ(Formula::GetNormalCampaignWaveScrollReward(7, 1), 3);
  EXPECT_EQ(Formula::GetNormalCampaignWaveExpReward(20, 1), 4);
  EXPECT_EQ(Formula::GetNormalPotion(7, 1), 10);
  EXPECT_EQ(Formula::GetNormalBigPotion(2), 10);
  EXPECT_EQ(Formula::GetGoldenDwarfGoldReward(0), 7500);
  EXPECT_FLOAT_EQ(Formula::GetSpellCasterReward(3), 1050);
  EXPECT_EQ(Formula::GetInfinityTowerGoldReward(5, 1), 20);
  EXPECT_EQ(Formula::GetCommonHeroSellPriceBySpinValue(24), 4);
  EXPECT_EQ(Formula::GetBossHealthReward(3, BigNumber(40)).ToDouble(), 58);
}

TEST(Formula, ReconGrowthWithProgressAndPrivilege) {
  auto grown = [](EResourceType type, double amount, float bonus) {
    // Progress 6 at 0.05 each adds 30 percent, and the bonus then applies to the raised amount.
    return Formula::GetReconChapterIncreaseValueRoundDown(type, BigNumber(amount), 6, 0.05f, bonus)
        .ToDouble();
  };
  // 100 + 30 = 130, then 20 percent of 130 adds 26. Adding both rates first would give 150.
  EXPECT_EQ(grown(EResourceType::Gold, 100, 20), 156);
  EXPECT_EQ(grown(EResourceType::Gold, 100, 0), 130);
  EXPECT_EQ(grown(EResourceType::Potion, 100, 20), 130);  // the privilege lifts only Gold and Exp
  EXPECT_EQ(grown(EResourceType::Exp, 7, 20), 10);        // 7 + floor(2.1) = 9, then 9 + floor(1.8)
}

}  // namespace
}  // namespace emberwall
