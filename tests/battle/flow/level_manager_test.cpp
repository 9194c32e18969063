/*
 * Checks how a level comes to its end: which request decides it, how a request waits for the
 * network, when a revive is offered first, and what is counted and saved afterwards. The level
 * used here replaces the end sequence with a counter, so a test can ask for an end and see how
 * often it ran. Status, pause and game speed are read from the level and from the game manager of
 * the shared fixture.
 */
#include "battle/flow/level_manager.h"

#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "battle/ui/canvas_revive.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "engine/ui/label.h"
#include "platform/connectivity.h"
#include "shell/game_service_manager.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

// A level flow that records how its end was asked for.
class EndRecordingLevel : public LevelManager {
 public:
  void Prepare(int base, int step) {
    summonPrice->Set(base);
    summonPriceIncrease = step;
  }
  void Slay(const std::string& id, int count) { StoreEnemyCodexData(id, count); }
  // The body awaits nothing, so an end is over as soon as it has been counted.
  ember::Task<> EndLevelAsync() override {
    ++ends;
    co_return;
  }
  int ends = 0;
  DESCRIBE(EndRecordingLevel, LevelManager)
};

class LevelManagerEndTest : public ::testing::Test {
 protected:
  FlowFixture flow;
  // Declared after the fixture because its initializer asks the fixture for the level.
  EndRecordingLevel& level = flow.MakeLevel<EndRecordingLevel>();
};

TEST_F(LevelManagerEndTest, TheFirstEndDecidesAndEveryLaterOneIsIgnored) {
  // None is no outcome, so the level stays open and the Win below can still decide it.
  level.EndLevel(ELevelStatus::None);
  EXPECT_FALSE(level.IsEndgame());
  // The speed is raised first so that the return to 1 can be seen.
  flow.Game().SetGameSpeed(2);
  level.EndLevel(ELevelStatus::Win);
  level.EndLevel(ELevelStatus::Lose);
  EXPECT_EQ(level.LevelStatus(), ELevelStatus::Win);
  EXPECT_EQ(level.ends, 1);
  EXPECT_EQ(flow.Game().GameSpeed(), 1) << "every end plays out at speed 1";
  EXPECT_FALSE(level.TryShowReviveOption()) << "an ended level offers no revive";
}

TEST_F(LevelManagerEndTest, AnEndWaitingForTheNetworkIsNotReplacedByALaterOne) {
  GameServiceManager& services =
      flow.Engine().Persistent().AddChild("Online").AddComponent<GameServiceManager>();
  auto& connectivity = flow.Engine().Service<ember::platform::Connectivity>();
  connectivity.SetOnline(false);
  level.RequestEndLevelOnline(ELevelStatus::Lose);  // the gate's time ran out
  level.RequestEndLevelOnline(ELevelStatus::Win);   // a kill lands while the notice shows
  EXPECT_FALSE(level.IsEndgame()) << "nothing is settled offline";
  connectivity.SetOnline(true);
  // Going online is followed by a check called by hand; the held request runs in the time after
  // it. The Lose came first, so it is the one settled, and the Win is dropped.
  services.CheckInternetConnection();
  flow.Run(3.5);
  EXPECT_EQ(level.LevelStatus(), ELevelStatus::Lose);
  EXPECT_EQ(level.ends, 1);
}

TEST_F(LevelManagerEndTest, OnlineTheRequestedEndRunsAtOnce) {
  level.RequestEndLevelOnline(ELevelStatus::Win);
  EXPECT_EQ(level.LevelStatus(), ELevelStatus::Win);
  EXPECT_EQ(level.ends, 1);
}

TEST_F(LevelManagerEndTest, WithoutARevivalScreenAFallIsTheLossAndTheRunIsNotHeld) {
  EXPECT_FALSE(level.TryShowReviveOption());
  EXPECT_FALSE(level.IsShowingReviveOption());
  EXPECT_FALSE(flow.Game().IsPaused()) << "no offer waits for an answer that cannot come";
}

TEST_F(LevelManagerEndTest, RevivesFollowTheConfiguredOptionsInIndexOrder) {
  CanvasRevive& revive = flow.AddRunScreen<CanvasRevive>();
  // The screen is not built from a template here, so its countdown label is attached by hand.
  revive.txtCountdown = &revive.GetNode().AddChild("countdown").AddComponent<ember::ui::Label>();
  // The table lists indexes 2, (empty), 0, 1.
  std::vector<ReviveOption> offered;
  // Four falls are tried against three options, so the loop has to leave through the break.
  for (int fall = 0; fall < 4; ++fall) {
    if (!level.TryShowReviveOption()) break;
    EXPECT_TRUE(level.IsShowingReviveOption());
    EXPECT_TRUE(flow.Game().IsPaused());
    EXPECT_TRUE(level.TryShowReviveOption()) << "the wall falling again while the offer is open is handled";
    offered.push_back(*level.TryGetCurrentReviveOption());
    level.ConfirmReviveUsed();
    // Unpausing by hand lets the next round prove that the new offer pauses the game itself.
    flow.Game().SetPauseState(false);
  }
  ASSERT_EQ(offered.size(), 3u) << "the fourth fall goes straight to the loss";
  EXPECT_EQ(offered[0].resourceType, EResourceType::Ads);
  // In index order the values 50 and 90 come second and third; in table order the entry with index
  // 2 would have come first.
  EXPECT_EQ(offered[1].value, 50);
  EXPECT_EQ(offered[2].value, 90);
  EXPECT_EQ(level.ReviveCount(), 3);
  EXPECT_TRUE(level.IsRevived());
  level.ResetReviveState();
  EXPECT_EQ(level.ReviveCount(), 0);
}

TEST_F(LevelManagerEndTest, PaidSpinsRaiseThePrice) {
  level.Prepare(30, 5);
  for (int paid = 0; paid < 3; ++paid) level.IncreaseSummoningCost();
  // Three paid spins add 5 each to the starting 30.
  EXPECT_EQ(level.SummonPrice().Value(), 45);
}

TEST_F(LevelManagerEndTest, TheSettlementCountsKillsByCodexType) {
  for (auto [id, count] :
       {std::pair{"grunt", 10}, {"brute", 2}, {"golem", 1}, {"king", 1}, {"chief", 3}, {"stranger", 4}})
    level.Slay(id, count);
  level.Slay("grunt", 0);
  level.SetLevelResult();
  // 10 grunts, 2 brutes and 1 golem make 13; the king, the 3 chiefs and the 4 strangers stay out
  // of this count.
  EXPECT_EQ(level.EnemySlainCount(), 13)
      << "normal, elite and golem; mini-bosses and unknown ids count in none";
  EXPECT_EQ(level.GetLevelResult().enemySlainDict.at("grunt"), 10);
}

TEST_F(LevelManagerEndTest, NoEndOfLevelSaveBeforeTheLevelHasAStatus) {
  int before = flow.Saves();
  level.SaveEndLevelUserData();
  EXPECT_EQ(flow.Saves(), before);
  level.EndLevel(ELevelStatus::Lose);
  level.SaveEndLevelUserData();
  EXPECT_EQ(flow.Saves(), before + 1);
}

}  // namespace
}  // namespace emberwall
