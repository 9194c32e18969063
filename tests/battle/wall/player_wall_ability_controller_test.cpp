#include "battle/wall/player_wall_ability_controller.h"

#include <gtest/gtest.h>

#include "engine/async/cancellation.h"
#include "wall_fixture.h"

namespace emberwall {
namespace {

class WallAbilityTest : public ::testing::Test, protected testing::WallFixture {};

TEST_F(WallAbilityTest, BoostsOfTwoSourcesMultiplyUntilTheFirstExpires) {
  abilities_->ApplyWallDamageBoost(EWallBuffSource::FireWall, 1.5f, 1);
  abilities_->ApplyWallDamageBoost(EWallBuffSource::BossRage, 2, PlayerWallAbilityController::kForever);
  abilities_->ApplyWallDamageBoost(EWallBuffSource::None, 10, 5);
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 3);
  Hit(10);
  EXPECT_NEAR(Hp(), 970, 1e-3);
  RunFor(1.2);
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 2);
  abilities_->ApplyWallDamageBoost(EWallBuffSource::BossRage, 4, 5);
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 4) << "a source's new entry replaces its old one";
}

TEST_F(WallAbilityTest, ANegativeReductionDropsEveryHitWhileItLasts) {
  abilities_->ApplyWallDamageReduction(EWallDRSource::Aura, -1, 1);
  EXPECT_EQ(abilities_->CachedWallDRMul(), 0);
  Hit(100);
  EXPECT_EQ(Hp(), 1000);
  RunFor(1.2);
  Hit(100);
  EXPECT_EQ(Hp(), 900);
}

TEST_F(WallAbilityTest, InvulnerabilityKeepsTheLatestEndPerSourceAndAnEmptyIdIsTheDefault) {
  abilities_->GrantInvulnerability(3, "");
  abilities_->GrantInvulnerability(1, "");
  abilities_->GrantInvulnerability(0, "Zero");
  abilities_->RevokeInvulnerability("");
  EXPECT_TRUE(abilities_->IsInvulnerableNow());
  EXPECT_NEAR(abilities_->InvulnerableMaxUntil(), 3, 1e-4);
  Hit(100);
  EXPECT_EQ(Hp(), 1000);
  RunFor(3.1);
  EXPECT_FALSE(abilities_->IsInvulnerableNow());
  abilities_->GrantInvulnerability(5, "FortressWall");
  abilities_->RevokeInvulnerability("FortressWall");
  Hit(100);
  EXPECT_EQ(Hp(), 900);
}

TEST_F(WallAbilityTest, HealsStopAtTheMaximumAndAHealOverTimeHealsOnceASecond) {
  Hit(500);
  abilities_->RestoreHpFlat(BigNumber(100));
  EXPECT_EQ(Hp(), 600);
  abilities_->RestoreHpFlat(BigNumber(1e6));
  EXPECT_EQ(Hp(), 1000);
  EXPECT_EQ(look_->HealsShown(), 2) << "each heal glows";

  Hit(500);
  ember::CancellationSource cancel;
  abilities_->RestoreHpOverTime(10, 3, cancel.Token());
  EXPECT_EQ(Hp(), 600) << "the first heal is immediate";
  RunFor(1.05);
  EXPECT_EQ(Hp(), 700);
  RunFor(1.0);
  EXPECT_EQ(Hp(), 800);
  RunFor(3.0);
  EXPECT_EQ(Hp(), 800) << "three heals in all";

  abilities_->RestoreHpOverTime(10, 3, cancel.Token());
  EXPECT_EQ(Hp(), 900);
  cancel.Cancel();
  RunFor(3.0);
  EXPECT_EQ(Hp(), 900) << "cancelled";
}

TEST_F(WallAbilityTest, RegenerationHealsEveryFiveSecondsUntilFullAndStopsAtTheMaximum) {
  abilities_->SetupHpRegen(12);
  EXPECT_FALSE(abilities_->IsRegenerating()) << "a full wall does not regenerate";
  Hit(30);
  EXPECT_TRUE(abilities_->IsRegenerating());
  RunFor(4.9);
  EXPECT_EQ(Hp(), 970);
  RunFor(0.2);
  EXPECT_EQ(Hp(), 982);
  RunFor(5.2);
  EXPECT_EQ(Hp(), 994);
  RunFor(5.2);
  EXPECT_EQ(Hp(), 1000) << "the last heal stops at the maximum";
  EXPECT_FALSE(abilities_->IsRegenerating()) << "and ends its own loop";
  RunFor(10);
  EXPECT_EQ(Hp(), 1000);

  Hit(2000);
  EXPECT_FALSE(abilities_->IsRegenerating()) << "a fallen wall does not regenerate";
  RunFor(10);
  EXPECT_EQ(Hp(), 0);
}

TEST_F(WallAbilityTest, TheTryOutHooksHitHealAndShield) {
  wall_->TestDamage100();
  EXPECT_EQ(Hp(), 900);
  wall_->TestHeal10Percent();
  EXPECT_EQ(Hp(), 1000);
  wall_->TestShield3Seconds();
  wall_->TestShield3Seconds();
  EXPECT_TRUE(abilities_->IsInvulnerableNow());
  wall_->TestDamage100();
  EXPECT_EQ(Hp(), 1000);
}

}  // namespace
}  // namespace emberwall
