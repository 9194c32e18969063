// The dungeon gates' level flows on the tests' own gate tables (the warehouse pays Gold and 20 gems, the
// archives Potion and no gems; 5 s to win): what a win pays and when, the gate it opens, and the ways a gate
// is lost.
#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "battle/flow/modes/dungeon_gate_level_manager.h"
#include "player/dungeon_gate_data.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

// Each test names the level class and its mode together. The gate is passed through the save, as
// in a real run, and not to the level.
class DungeonGateLevelTest : public ::testing::Test {
 protected:
  template <typename Level>
  Level& Start(EGamePlayMode mode, int gate) {
    // lastGateId is the gate to be played, not the last one won: a win at gate 1 leaves 2 here. It
    // must be set before Init for the level to play it.
    DungeonGateSave(mode)->lastGateId = gate;
    flow.Game().ChangeGameState(EGameState::None, mode);
    Level& level = flow.MakeLevel<Level>();
    level.Init();
    return level;
  }
  double Held(EResourceType type) {
    return flow.Data().ResourceData->GetGameResource(type)->GetAmount().ToDouble();
  }
  FlowFixture flow;
};

TEST_F(DungeonGateLevelTest, AWinPaysTheGateWithItsPassingInOneSaveAndNeverAgain) {
  auto& level = Start<GoldenDwarfLevelManager>(EGamePlayMode::GoldenDwarfWarehouse, 1);
  // Balances and the save count are taken before the win, so the checks compare differences and
  // don't depend on what a fresh save holds.
  const double gold = Held(EResourceType::Gold), gems = Held(EResourceType::Gem);
  const int saves = flow.Saves();
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
  // The win is paid after a delay, so 1.2 s of frames run before anything is read.
  flow.Run(1.2);
  ASSERT_EQ(level.LevelStatus(), ELevelStatus::Win);
  EXPECT_EQ(Held(EResourceType::Gold) - gold, 10000) << "gate 1: 2500 x 1 + 7500";
  EXPECT_EQ(Held(EResourceType::Gem) - gems, 20);
  EXPECT_EQ(flow.Data().GoldenDwarfWarehouseData->lastGateId, 2);
  EXPECT_EQ(flow.Saves(), saves + 1) << "the reward and the gate are written together";
  EXPECT_FALSE(level.GrantUnpaidRewards(level.EndGameRewards())) << "leaving the result pays nothing again";
  EXPECT_EQ(Held(EResourceType::Gold) - gold, 10000);
  level.CleanUp();

  auto& next = Start<GoldenDwarfLevelManager>(EGamePlayMode::GoldenDwarfWarehouse, 2);
  EXPECT_EQ(next.GateId(), 2) << "the run after a win plays the next gate";
  next.CleanUp();
}

TEST_F(DungeonGateLevelTest, TheRewardGrowsWithTheGateAndLeavesOutWhatIsZero) {
  // Gold follows 2500 x gate + 7500, so gate 0 pays 7500 and gate 4 pays 10000 + 7500 = 17500. The
  // entries are 2 for the warehouse, gold and gems, and 1 for the archives, whose zero gems are
  // left out of the list.
  struct Case {
    EGamePlayMode mode;
    int gate;
    EResourceType main;
    double amount;
    std::size_t entries;
  } cases[] = {{EGamePlayMode::GoldenDwarfWarehouse, 0, EResourceType::Gold, 7500, 2},
               {EGamePlayMode::GoldenDwarfWarehouse, 4, EResourceType::Gold, 17500, 2},
               {EGamePlayMode::SpellCasterArchives, 3, EResourceType::Potion, 1050, 1}};
  for (const Case& c : cases) {
    DungeonGateLevelManager* level = nullptr;
    // Start takes the level class as a template argument, so a mode known at run time has to be
    // turned into a class by hand.
    if (c.mode == EGamePlayMode::GoldenDwarfWarehouse) {
      level = &Start<GoldenDwarfLevelManager>(c.mode, c.gate);
    } else {
      level = &Start<SpellCasterLevelManager>(c.mode, c.gate);
    }
    const GameResourceList rewards = level->DetermineRewards(c.gate);
    ASSERT_EQ(rewards.size(), c.entries) << c.gate;
    EXPECT_TRUE(rewards[0]->IsType(c.main));
    EXPECT_EQ(rewards[0]->GetAmount().ToDouble(), c.amount);
    level->CleanUp();
    // The level's node is removed so that the next case does not run beside it in the same scene.
    level->GetNode().Destroy();
  }
}

TEST_F(DungeonGateLevelTest, TheFirstEndDecidesAndALossPaysNothingAndOpensNothing) {
  auto& level = Start<SpellCasterLevelManager>(EGamePlayMode::SpellCasterArchives, 3);
  const double potions = Held(EResourceType::Potion);
  // Three ends arrive before any frame runs. The first one holds, so the later kill neither pays
  // nor moves the gate from 3.
  level.Lose();  // the countdown ran out with the boss alive
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);  // a kill landing after it
  level.Lose();                                                         // the wall falling after it
  flow.Run(1.2);
  EXPECT_EQ(level.LevelStatus(), ELevelStatus::Lose);
  EXPECT_TRUE(level.EndGameRewards().empty());
  EXPECT_EQ(Held(EResourceType::Potion), potions);
  EXPECT_EQ(flow.Data().SpellCasterArchivesData->lastGateId, 3);
  level.CleanUp();

  auto& won = Start<SpellCasterLevelManager>(EGamePlayMode::SpellCasterArchives, 3);
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
  // The same race in the other order. No frame has run since the boss fell, so the win must be
  // fixed by the event itself and not when the delayed result is written.
  won.Lose();  // the countdown's end after the boss fell
  flow.Run(1.2);
  EXPECT_EQ(won.LevelStatus(), ELevelStatus::Win);
  EXPECT_EQ(flow.Data().SpellCasterArchivesData->lastGateId, 4);
  won.CleanUp();
}

}  // namespace
}  // namespace emberwall
