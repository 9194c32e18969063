/*
 * Drives one GameModeController through its start rules and counts how often the level behind it
 * begins. Arm gives a new level one rule and hands it to the controller; the test then feeds in
 * spins, presses or running time and reads the level's counter. A test may arm several levels in
 * turn, and what it feeds in then acts on the newest one. The play time test starts the game by
 * hand and reads the controller's clock instead.
 */
#include "battle/flow/game_mode_controller.h"

#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "battle/flow/level_manager.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

class StartCountingLevel : public LevelManager {
 public:
  void Begin() override { ++begun; }
  int begun = 0;
  DESCRIBE(StartCountingLevel, LevelManager)
};

class GameModeControllerTest : public ::testing::Test {
 protected:
  // The rule must be on the level before Setup hands it over. Its values stand in the order kind,
  // delay in seconds, spin count, and whether only free spins count.
  StartCountingLevel& Arm(GameModeStartRule rule) {
    StartCountingLevel& level = flow.MakeLevel<StartCountingLevel>();
    level.gameModeRule.gameModeStartRule = rule;
    flow.Controller().Setup(&level);
    return level;
  }
  GameModeController& Controller() { return flow.Controller(); }
  FlowFixture flow;
};

TEST_F(GameModeControllerTest, ADelayRunsInGameTimeSoAPauseShiftsTheStart) {
  StartCountingLevel& level = Arm({EGameModeStartKind::Delay, 3, 0, false});
  flow.Run(1);
  flow.Game().SetPauseState(true);
  flow.Run(10);
  flow.Game().SetPauseState(false);
  // One second before the pause and 1.9 after it make 2.9 of the 3 seconds; the 10 paused ones add
  // nothing. The next 0.2 crosses the limit.
  flow.Run(1.9);
  EXPECT_EQ(level.begun, 0);
  flow.Run(0.2);
  EXPECT_EQ(level.begun, 1);
}

TEST_F(GameModeControllerTest, AShortDelayStartsAfterItsWholeLength) {
  StartCountingLevel& level = Arm({EGameModeStartKind::Delay, 0.5f, 0, false});
  // 0.45 is still short of the half second and 0.55 is past it, so a delay cut down to whole
  // seconds would fail here by beginning too early.
  flow.Run(0.45);
  EXPECT_EQ(level.begun, 0);
  flow.Run(0.1);
  EXPECT_EQ(level.begun, 1);
}

TEST_F(GameModeControllerTest, SpinRulesCountOnlyWhatTheyAreToldTo) {
  StartCountingLevel& level = Arm({EGameModeStartKind::AfterSpinCount, 0, 3, true});
  Controller().OnSpinPerformed(true);
  Controller().OnSpinPerformed(true);
  Controller().OnSpinPerformed(false);
  EXPECT_EQ(level.begun, 0) << "a spin that is not free does not count";
  // This is the third free spin: the call with false left the count at two.
  Controller().OnSpinPerformed(true);
  EXPECT_EQ(level.begun, 1);
  Controller().OnSpinPerformed(true);
  EXPECT_EQ(level.begun, 1);

  StartCountingLevel& counted = Arm({EGameModeStartKind::AfterSpinCount, 0, 2, false});
  Controller().OnSpinPerformed(false);
  Controller().OnSpinPerformed(false);
  EXPECT_EQ(counted.begun, 1);

  // The run's spin state, not yet given free spins, has none left: the free-spin rule begins at the first
  // spin.
  StartCountingLevel& free = Arm({EGameModeStartKind::AfterFreeSpinUsed, 0, 0, false});
  Controller().OnSpinPerformed(true);
  EXPECT_EQ(free.begun, 1);
}

TEST_F(GameModeControllerTest, ContinueAndHeroSelectionStartOnlyByTheirOwnControls) {
  StartCountingLevel& on_continue = Arm({EGameModeStartKind::OnContinue, 0, 0, false});
  Controller().OnSpinPerformed(true);
  flow.Run(1);
  EXPECT_EQ(on_continue.begun, 0);
  Controller().OnContinuePressed();
  Controller().OnContinuePressed();
  EXPECT_EQ(on_continue.begun, 1);

  StartCountingLevel& select = Arm({EGameModeStartKind::AfterSelectHero, 0, 0, false});
  Controller().OnContinuePressed();
  EXPECT_EQ(select.begun, 0);
  Controller().StartGame();
  Controller().TryStart();
  EXPECT_EQ(select.begun, 1) << "a level begins once";
}

TEST_F(GameModeControllerTest, PlayTimeLeavesOutPausesAndTheBackgroundButNotTheSpeed) {
  Arm({EGameModeStartKind::None, 0, 0, false});
  flow.Run(5);
  EXPECT_EQ(Controller().GetPlayTimeSeconds(), 0) << "nothing counts before the start";
  Controller().StartGame();
  flow.Run(30);
  flow.Game().SetPauseState(true);
  flow.Run(20);
  flow.Game().SetPauseState(false);
  Controller().OnApplicationPause(true);
  flow.Run(15);
  Controller().OnApplicationPause(false);
  flow.Game().SetGameSpeed(2);
  flow.Run(35.2);  // whole seconds are reported, so stay clear of the boundary
  // 30 and 35.2 seconds make 65.2, reported as 65. The 20 paused and 15 background seconds are
  // left out, and speed 2 does not turn the 35.2 into 70.4.
  EXPECT_EQ(Controller().GetPlayTimeSeconds(), 65);
}

}  // namespace
}  // namespace emberwall
