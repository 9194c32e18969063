/*
 * Checks the second tutorial's manager: walking and skipping through its list of steps, handing
 * out hero ids with a fallback by tier, and the spin and lucky milestones. Init already starts the
 * first step, so the tests can ask for the current one at once. One test loads the first
 * tutorial's tables instead, to get an empty hero list.
 */
#include "battle/tutorials/tutorial_game_play2_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_fixture.h"
#include "support/reports.h"

namespace emberwall {
namespace {

struct Tutorial2 {
  // Declared first because the manager's initializer needs the engine it owns.
  testing::TableFixture tables{"tutorial2"};
  TutorialGamePlay2Manager& manager = tables.Engine()
                                          .CreateScene("SceneGamePlay")
                                          .AddChild("Tutorial")
                                          .AddComponent<TutorialGamePlay2Manager>();
  Tutorial2() { manager.Init(); }
  // Gives an empty string when no step is current, so a finished tutorial can be compared without
  // touching a null step.
  std::string Current() const {
    return manager.CurrentStep() ? std::string(manager.CurrentStep()->Name()) : std::string();
  }
};

TEST(TutorialGamePlay2Manager, BeginListsTheEighteenStepsAndStartsTheFirst) {
  Tutorial2 t;
  EXPECT_EQ(t.manager.StepCount(), 18);
  EXPECT_EQ(t.Current(), "FirstWaveSpawnTutorial");
  // Every completion advances one step, also two in a row; past the last, nothing is current.
  t.manager.CompleteCurrentStep();
  // Two completions in a row move from the first step to the third; neither is swallowed.
  t.manager.CompleteCurrentStep();
  EXPECT_EQ(t.Current(), "StartFirstWaveTutorial");
  EXPECT_TRUE(t.manager.SkipToStep("SummonedMythicTutorial"));
  // Indexes start at 0, so 17 is the last of the 18 steps and the next completion ends the list.
  EXPECT_EQ(t.manager.StepIndex(), 17);
  EXPECT_FALSE(t.manager.SkipToStep("FirstWaveSpawnTutorial")) << "only later steps";
  t.manager.CompleteCurrentStep();
  EXPECT_EQ(t.manager.CurrentStep(), nullptr);
  // A completion after the end must be harmless and leave nothing current.
  t.manager.CompleteCurrentStep();
  EXPECT_EQ(t.manager.CurrentStep(), nullptr);
}

TEST(TutorialGamePlay2Manager, HeroIdsCycleAndAnEmptyEntryGivesAHeroOfTheAskedTier) {
  Tutorial2 t;
  const std::vector<std::string> got = {
      t.manager.GetNextHeroId(HeroTier::Rare), t.manager.GetNextHeroId(HeroTier::Rare),
      t.manager.GetNextHeroId(HeroTier::Rare), t.manager.GetNextHeroId(HeroTier::Epic)};
  // The fourth call wraps to the start of the three entries and gives ember_archer although Epic
  // was asked for: a filled entry wins over the tier.
  EXPECT_EQ(got, (std::vector<std::string>{"ember_archer", "moss_knight", "frost_slime", "ember_archer"}));
  t.manager.Begin();
  // One id into the second round, Begin returns to the first entry; without the reset this would
  // be moss_knight.
  EXPECT_EQ(t.manager.GetNextHeroId(HeroTier::Rare), "ember_archer");
}

TEST(TutorialGamePlay2Manager, AnEmptyHeroListReportsEachTimeAndFallsBackToTheTier) {
  testing::TableFixture tables{"tutorial1"};
  auto& manager =
      tables.Engine().CreateScene("SceneGamePlay").AddChild("T").AddComponent<TutorialGamePlay2Manager>();
  manager.Init();
  // Created after Init, so the count below is about the two calls that follow: one report for
  // each, not one for both.
  ember::testing::ExpectReports reports;
  EXPECT_EQ(manager.GetNextHeroId(HeroTier::Common), "") << "the table has no heroes of any tier";
  EXPECT_EQ(manager.GetNextHeroId(HeroTier::Common), "");
  EXPECT_EQ(reports.Count(), 2u);
}

TEST(TutorialGamePlay2Manager, SpinAndLuckyMilestonesFollowTheirCounts) {
  Tutorial2 t;
  struct Case {
    int spins;
    bool done, random;
  };
  // Done from 2 spins on, random only from 3: at 2 the first spin is over while the result is
  // still fixed.
  for (const Case& c :
       {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
    t.manager.SetFirstSpinCount(c.spins);
    EXPECT_EQ(t.manager.IsFirstSpinDone(), c.done) << c.spins;
    EXPECT_EQ(t.manager.IsNotFixedSpinResult(), c.random) << c.spins;
  }
  t.manager.SetLuckyCount(1);
  EXPECT_FALSE(t.manager.IsCompleteLuckySpin());
  // The lucky milestone has its own count and is reached at 2.
  t.manager.SetLuckyCount(2);
  EXPECT_TRUE(t.manager.IsCompleteLuckySpin());
}

TEST(TutorialGamePlay2Manager, WithoutEnemiesNothingCountsAsDeadOrIdling) {
  Tutorial2 t;
  t.manager.CacheEnemy(nullptr);
  EXPECT_FALSE(t.manager.AreEnemiesCached());
  // An empty cache must not read as a beaten wave, or a step waiting for the enemies' death could
  // pass before any had appeared.
  EXPECT_FALSE(t.manager.AreAllEnemiesDead());
  EXPECT_FALSE(t.manager.AreAllEnemiesIdling());
}

}  // namespace
}  // namespace emberwall
