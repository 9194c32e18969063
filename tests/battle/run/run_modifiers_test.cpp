/*
 * Checks three kinds of modifier a run can carry: crown missions, sub-chapter buffs and revive
 * blessings. They share a pattern: a factory makes an object for a known kind and null otherwise,
 * Setup hands it its table row, and CheckComplete or Active then uses that row. The last test runs
 * a heal over time against a wall and a level, with the engine's scheduler holding the waits.
 */
#include <gtest/gtest.h>

#include "../wall/wall_fixture.h"
#include "battle/flow/level_manager.h"
#include "battle/run/crown_missions.h"
#include "battle/run/revive_blessings.h"
#include "battle/run/sub_chapter_buffs.h"
#include "engine/async/scheduler.h"
#include "run_fixture.h"

namespace emberwall {
namespace {

TEST(CrownMissionsTest, EachKindChecksItsOwnRuleAndMissingParametersFail) {
  testing::RunFixture run;
  EXPECT_EQ(CampaignCrownMissionFactory::Create(ECampaignCrownMissionType::None), nullptr);
  EXPECT_EQ(CampaignCrownMissionFactory::Create(static_cast<ECampaignCrownMissionType>(4)), nullptr);

  CampaignCrownMissionDataConfig clear{0, ECampaignCrownMissionType::Clear, nullptr};
  auto none_mythic = std::make_shared<FloatValueCampaignCrownMissionParams>();
  // With no mythic used in this run, even a limit below 1 is met.
  none_mythic->value = 0.9f;
  CampaignCrownMissionDataConfig mythics{2, ECampaignCrownMissionType::MaxMythicLegionsUsed, none_mythic};
  CampaignCrownMissionDataConfig bare{2, ECampaignCrownMissionType::MaxMythicLegionsUsed, nullptr};
  // It shares the 0.9 parameters with the mythic row, so its failure is not one of missing
  // parameters.
  CampaignCrownMissionDataConfig wall{1, ECampaignCrownMissionType::FortressHpMinPercent, none_mythic};

  struct Case {
    const CampaignCrownMissionDataConfig* row;
    bool complete;
  } cases[] = {{&clear, true}, {&mythics, true}, {&bare, false}, {&wall, false}};
  for (const Case& c : cases) {
    auto mission = CampaignCrownMissionFactory::Create(c.row->missionType);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->missionType, c.row->missionType);
    mission->Setup(*c.row);
    EXPECT_EQ(mission->CheckComplete(), c.complete) << ember::EnumName(c.row->missionType);
  }
}

TEST(SubChapterBuffsTest, OnlyKindsOneToSevenBuildAnEffectAndSetupKeepsTheRow) {
  EXPECT_EQ(SubChapterBuffDebuffFactory::Create(EBossRaidBuffEffectType::None), nullptr);
  EXPECT_EQ(SubChapterBuffDebuffFactory::Create(static_cast<EBossRaidBuffEffectType>(8)), nullptr);
  BuffDebuffDataConfig row;
  row.id = "fire_crit";
  row.elementType = ElementType::Fire;
  row.buffEffectType = EBossRaidBuffEffectType::CriticalChance;
  auto effect = SubChapterBuffDebuffFactory::Create(row.buffEffectType);
  ASSERT_NE(effect, nullptr);
  // GetParams gives null in two cases: before Setup, and after it when the row carries no
  // parameters of the requested type.
  EXPECT_EQ(effect->GetParams<FloatValueChapterBuffParams>(), nullptr) << "no row yet";
  effect->Setup(row);
  EXPECT_EQ(effect->id, "fire_crit");
  EXPECT_EQ(effect->GetParams<FloatValueChapterBuffParams>(), nullptr) << "the row has no float parameters";
  effect->Active();  // adds nothing without parameters
  // The cast gives the null its pointer type; Apply has to accept a missing wave row and return.
  SubChapterBuffDebuffApplier::Apply(static_cast<const SubChapterWaveDataConfig*>(nullptr));
}

TEST(ReviveBlessingsTest, TheFactoryKnowsTheKindsAndResourcesArePaidInFull) {
  testing::RunFixture run;
  EXPECT_EQ(IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(EInGameReviveBlessing::None),
            nullptr);
  EXPECT_EQ(
      IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(static_cast<EInGameReviveBlessing>(8)),
      nullptr);
  auto over_time = IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(
      EInGameReviveBlessing::FortressWallRestoreHpOverTime);
  ASSERT_NE(dynamic_cast<WallRestoreHpOverTimeInGameReviveBlessing*>(over_time.get()), nullptr);
  InGameReviveBlessingDataConfig heal_row;
  auto values = std::make_shared<MultipleFloatValueBlessingParams>();
  // The list is positional: first the percent, then the seconds, whose fraction is dropped, 10.8
  // to 10.
  values->values = {2, 10.8f};
  heal_row.parameters = values;
  over_time->Setup(heal_row);
  EXPECT_FLOAT_EQ(over_time->value, 2);
  EXPECT_EQ(static_cast<WallRestoreHpOverTimeInGameReviveBlessing&>(*over_time).seconds, 10);

  run.StartWallet();
  double coins = run.Coins();
  auto gift = IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(
      EInGameReviveBlessing::ReceiveInGameResource);
  InGameReviveBlessingDataConfig gift_row;
  auto rewards = std::make_shared<RewardsBlessingParams>();
  rewards->rewards = {InGameResource(EInGameResourceType::Coin, BigNumber(100)),
                      InGameResource(EInGameResourceType::Spirit, BigNumber(2))};
  gift_row.parameters = rewards;
  gift->Setup(gift_row);
  gift->Active();
  EXPECT_EQ(run.Coins(), coins + 100);
  // Spirit is checked as a total: a fresh wallet here holds 1, and the gift adds 2.
  EXPECT_EQ(run.Spirit(), 3);
}

// The level's wall, as a revive finds it.
class ReviveHealTest : public ::testing::Test, protected testing::WallFixture {
 protected:
  // The WallFixture base is built first, so scene_ and wall_ are ready here. The level must have
  // its playerWall before Revive is called, as the heal looks for the wall there.
  ReviveHealTest() {
    level_ = &scene_->AddChild("Level").AddComponent<LevelManager>();
    level_->playerWall = wall_;
  }
  // The local blessing pointer goes out of scope on return while the heal is still running, so the
  // heal cannot count on the caller to keep it alive.
  void Revive(float percent, float seconds) {
    InGameReviveBlessingDataConfig row;
    auto values = std::make_shared<MultipleFloatValueBlessingParams>();
    values->values = {percent, seconds};
    row.parameters = values;
    auto blessing = IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(
        EInGameReviveBlessing::FortressWallRestoreHpOverTime);
    blessing->Setup(row);
    blessing->Active();
  }
  // Other tasks may already be waiting in this scheduler, so compare with a count taken before the
  // heal and not with 0.
  std::size_t Tasks() { return ember::Scheduler::For(tables_.Engine()).TaskCount(); }

  LevelManager* level_ = nullptr;
};

TEST_F(ReviveHealTest, AHealOverTimeGivesItsPercentInAllOverItsSecondsAndEndsWithTheLevel) {
  // The hit leaves 100 of 1000 health. 20 % of 1000 is 200, given in four parts of 50, at once and
  // after 1, 2 and 3 seconds, so health goes 150, 200, 250, 300.
  Hit(900);
  const std::size_t tasks = Tasks();
  Revive(20, 4);
  EXPECT_NEAR(Hp(), 150, 1e-3) << "a quarter at once";
  RunFor(1.05);
  EXPECT_NEAR(Hp(), 200, 1e-3);
  RunFor(5);
  EXPECT_NEAR(Hp(), 300, 1e-3) << "20 % of the maximum in all, not 20 % a second";
  EXPECT_EQ(Tasks(), tasks) << "nothing left waiting once it is done";

  Revive(20, 4);
  EXPECT_NEAR(Hp(), 350, 1e-3);
  // Three parts of 50 are still due here and would bring the wall to 500 if they came.
  level_->GetNode().Destroy();
  RunFor(5);
  EXPECT_NEAR(Hp(), 350, 1e-3) << "the level is left: no more heals";
  EXPECT_EQ(Tasks(), tasks) << "and no wait outlives it";
}

}  // namespace
}  // namespace emberwall
