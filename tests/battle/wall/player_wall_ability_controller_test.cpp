/*
 * Puts the wall's ability controller through damage multipliers, invulnerability, heals,
 * regeneration and the learned talents, reading the results off the wall's hit points. Hits go in
 * through the wall and heals through the controller, while RunFor advances game time in frames of
 * 0.1 s, so waits are set a little past or short of each deadline. The talent fixtures hand their
 * node ids to WallFixture, which loads them before it builds the wall. The mine test sets the
 * controller up a second time, once its markers exist.
 */
#include "battle/wall/player_wall_ability_controller.h"

#include <gtest/gtest.h>

#include "battle/run/hero_buff_manager.h"
#include "battle/wall/minefield_delivery.h"
#include "engine/async/cancellation.h"
#include "engine/data/templates.h"
#include "foundation/event_dispatcher.h"
#include "presentation/pools/pool_manager.h"
#include "wall_fixture.h"

namespace emberwall {
namespace {

class WallAbilityTest : public ::testing::Test, protected testing::WallFixture {};

TEST_F(WallAbilityTest, BoostsOfTwoSourcesMultiplyUntilTheFirstExpires) {
  abilities_->ApplyWallDamageBoost(EWallBuffSource::FireWall, 1.5f, 1);
  abilities_->ApplyWallDamageBoost(EWallBuffSource::BossRage, 2, PlayerWallAbilityController::kForever);
  // A boost with the source None is not counted: the product is 1.5 * 2 = 3, not 30, and a hit of
  // 10 costs 30.
  abilities_->ApplyWallDamageBoost(EWallBuffSource::None, 10, 5);
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 3);
  Hit(10);
  EXPECT_NEAR(Hp(), 970, 1e-3);
  // 1.2 s outlasts the one-second FireWall boost and leaves the endless BossRage boost of 2.
  RunFor(1.2);
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 2);
  abilities_->ApplyWallDamageBoost(EWallBuffSource::BossRage, 4, 5);
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 4) << "a source's new entry replaces its old one";
}

TEST_F(WallAbilityTest, ANegativeReductionDropsEveryHitWhileItLasts) {
  // The value -1 turns the damage multiplier to 0 rather than above 1, so hits do nothing until
  // the second is over.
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
  // The shorter grant does not pull the end forward: it stays at 3 s.
  abilities_->GrantInvulnerability(1, "");
  abilities_->GrantInvulnerability(0, "Zero");
  // Revoking the empty id leaves the default grant standing, while the named grant further down
  // does end when revoked.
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
  // Each heal is 10 % of 1000: 100 at once, then 100 after one second and 100 after two, so 500
  // becomes 600, 700 and 800.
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
  // The heal to 900 has already landed; cancelling stops the two that were still to come.
  cancel.Cancel();
  RunFor(3.0);
  EXPECT_EQ(Hp(), 900) << "cancelled";
}

TEST_F(WallAbilityTest, RegenerationHealsEveryFiveSecondsUntilFullAndStopsAtTheMaximum) {
  abilities_->SetupHpRegen(12);
  EXPECT_FALSE(abilities_->IsRegenerating()) << "a full wall does not regenerate";
  // The hit starts the loop, and the first heal comes five seconds after it: nothing at 4.9 s, 12
  // points by 5.1 s.
  Hit(30);
  EXPECT_TRUE(abilities_->IsRegenerating());
  RunFor(4.9);
  EXPECT_EQ(Hp(), 970);
  RunFor(0.2);
  EXPECT_EQ(Hp(), 982);
  RunFor(5.2);
  EXPECT_EQ(Hp(), 994);
  // 994 + 12 would be 1006, so this heal is cut to 6.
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
  // A second call while the shield is up must not switch it off.
  wall_->TestShield3Seconds();
  EXPECT_TRUE(abilities_->IsInvulnerableNow());
  wall_->TestDamage100();
  EXPECT_EQ(Hp(), 1000);
}

class WallTalentTest : public ::testing::Test, protected testing::WallFixture {
 protected:
  // The default set leaves out 104, so these walls lay no mines.
  explicit WallTalentTest(testing::WallTalents talents = {{1, 2}, {101, 102, 103}})
      : testing::WallFixture(talents) {}
  // Courage has two sides, the controller's flag and a buff on the heroes; both have to be there.
  bool CourageOn() {
    HeroBuffManager* buffs = HeroBuffManager::Find();
    return abilities_->IsCourage() && buffs && !buffs->ActiveBuffs().empty();
  }
};

TEST_F(WallTalentTest, DurabilityRaisesTheBaseAndFortifyRegeneratesItsValue) {
  EXPECT_EQ(Max(), 1050) << "1000 and the Durability talent cut to a whole number";
  EXPECT_EQ(wall_->BaseMaxHp().ToDouble(), 1050);
  // The hit leaves 1000 of 1050, and one regeneration tick of 12 gives 1012.
  Hit(50);
  RunFor(5.05);
  EXPECT_EQ(Hp(), 1012);
}

TEST_F(WallTalentTest, CourageComesAtThirtyPercentOrLessAndGoesAboveAsOftenAsTheWallCrosses) {
  EXPECT_FALSE(abilities_->IsCourage()) << "a full wall";
  Hit(1050 - 315);  // exactly 30 %
  EXPECT_TRUE(CourageOn());
  abilities_->RestoreHpFlat(BigNumber(11));  // 31 %
  EXPECT_FALSE(abilities_->IsCourage());
  EXPECT_TRUE(HeroBuffManager::Ins().ActiveBuffs().empty());
  // 326 - 100 = 226 is about 21.5 %: low enough for Courage, yet above the 20 % at which the
  // Invulnerable talent would step in.
  Hit(100);
  EXPECT_TRUE(CourageOn()) << "again";
}

TEST_F(WallTalentTest, InvulnerabilityFiresOnceTheFirstTimeTheWallFallsToTwentyPercent) {
  EXPECT_FALSE(abilities_->IsInvulnerableNow()) << "not at the start of the run";
  Hit(1050 - 262.5f);  // 25 %
  EXPECT_FALSE(abilities_->IsInvulnerableNow());
  Hit(105);  // 15 %
  EXPECT_TRUE(abilities_->IsInvulnerableNow());
  const double shielded = Hp();
  Hit(100);
  EXPECT_EQ(Hp(), shielded);
  RunFor(5.1);
  EXPECT_FALSE(abilities_->IsInvulnerableNow());
  // The percents here leave out regeneration. Fortify adds 12 during the 5.1 s, so the wall really
  // goes to 537 and then to 117, about 11 %, which is still under the 20 % mark.
  abilities_->RestoreHpPercent(35);  // 50 %
  Hit(420);                          // 10 %
  EXPECT_FALSE(abilities_->IsInvulnerableNow()) << "once a run";
  EXPECT_TRUE(abilities_->InvulnerableTalentUsed());
}

TEST_F(WallTalentTest, EveryBossSlainHealsFivePercent) {
  Hit(500);
  EventDispatcher::Instance().PostEvent(EventID::BossSlain, std::any());
  // 5 % is taken of the maximum, 1050, not of the 550 left.
  EXPECT_DOUBLE_EQ(Hp(), 550 + 52.5);
}

TEST_F(WallAbilityTest, AWallWithoutTalentsHasNoneOfTheirEffects) {
  // 200 of 1000 is exactly 20 %, low enough to set off both Courage and the Invulnerable talent if
  // the wall had them.
  Hit(800);
  EXPECT_FALSE(abilities_->IsCourage());
  EXPECT_FALSE(abilities_->IsInvulnerableNow());
  EventDispatcher::Instance().PostEvent(EventID::BossSlain, std::any());
  EXPECT_NEAR(Hp(), 200, 1e-6);
}

class MinefieldTalentTest : public WallTalentTest {
 protected:
  // Durability is kept for the maximum of 1050, and 104 is the only major talent, so no shield or
  // Courage mixes in.
  MinefieldTalentTest() : WallTalentTest({{1}, {104}}) {
    templates_.AddSource("Test/Mine", R"(<MinefieldDelivery id="Mine"/>)");
    PoolManager::SetTemplates(&templates_);
  }
  // The pool manager holds a pointer to this fixture's templates, so it has to be cleared before
  // they are destroyed.
  ~MinefieldTalentTest() override { PoolManager::SetTemplates(nullptr); }
  // Looks through every scene of the engine, not just the wall's, and drops the mines that are not
  // active in their hierarchy.
  std::vector<MinefieldDelivery*> Mines() {
    std::vector<MinefieldDelivery*> mines;
    for (std::size_t i = 0; i < tables_.Engine().SceneCount(); ++i)
      tables_.Engine().SceneAt(i).GetComponentsInChildren(mines);
    std::erase_if(mines, [](MinefieldDelivery* mine) { return !mine->GetNode().ActiveInHierarchy(); });
    return mines;
  }
  ember::Templates templates_{"unused"};
};

TEST_F(MinefieldTalentTest, MinesAreLaidASecondAfterTheStartThenOneEveryFifthOfASecond) {
  // The run's wall was set up without markers; this one lays three, from a maximum of 1050.
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    ember::Node& marker = scene_->AddChild("Marker");
    marker.SetPosition({x, 2});
    abilities_->mineLocation.emplace_back(&marker);
  }
  abilities_->poolEntry = PoolEntry("Test/Mine");
  // Setup has to come after the markers and the pool entry are in place; the one-second wait
  // counts from here.
  abilities_->Setup(*wall_);
  RunFor(0.9);
  EXPECT_EQ(Mines().size(), 0u);
  // 1.1 s in all: the first mine came at 1.0 s and the second is due at 1.2 s.
  RunFor(0.2);
  ASSERT_EQ(Mines().size(), 1u);
  // A mine carries fifty times the wall's maximum: 1050 * 50 = 52500.
  EXPECT_DOUBLE_EQ(Mines()[0]->damageInfo.damage.ToDouble(), 1050 * 50);
  EXPECT_EQ(Mines()[0]->WorldPosition(), ember::Vec2(-1, 2));
  RunFor(0.2);
  EXPECT_EQ(Mines().size(), 2u);
  // Two seconds would be time for ten more mines at this pace, but only one marker is still
  // without one.
  RunFor(2);
  ASSERT_EQ(Mines().size(), 3u) << "one mine a marker";
  EXPECT_EQ(Mines()[2]->WorldPosition(), ember::Vec2(1, 2));
}

}  // namespace
}  // namespace emberwall
