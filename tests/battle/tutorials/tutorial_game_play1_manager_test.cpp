/*
 * Checks the first tutorial's manager against the "tutorial1" tables: the hero ids it hands out,
 * the milestones it derives from the spin count, and its answers when no enemy exists. Each test
 * builds a fresh scene and calls Init before asking anything.
 */
#include "battle/tutorials/tutorial_game_play1_manager.h"

#include <gtest/gtest.h>

#include "config/table_fixture.h"

namespace emberwall {
namespace {

struct Tutorial1 {
  // Must stay above the manager, whose initializer already uses this fixture's engine.
  testing::TableFixture tables{"tutorial1"};
  TutorialGamePlay1Manager& manager = tables.Engine()
                                          .CreateScene("SceneGamePlay")
                                          .AddChild("Tutorial")
                                          .AddComponent<TutorialGamePlay1Manager>();
  Tutorial1() { manager.Init(); }
};

TEST(TutorialGamePlay1Manager, HeroIdsCycleAndBeginStartsThemAgainButKeepsTheSpinCount) {
  Tutorial1 t;
  EXPECT_EQ(t.manager.GetNextHeroId(), "ember_archer");
  EXPECT_EQ(t.manager.GetNextHeroId(), "frost_slime");
  // The list holds two ids, so the third call wraps to the first.
  EXPECT_EQ(t.manager.GetNextHeroId(), "ember_archer");
  t.manager.SetFirstSpinCount(2);
  // Called after three ids, when the next would be frost_slime; getting ember_archer shows that
  // the position was reset.
  t.manager.Begin();
  EXPECT_EQ(t.manager.GetNextHeroId(), "ember_archer");
  EXPECT_EQ(t.manager.FirstSpinCount(), 2);
}

TEST(TutorialGamePlay1Manager, SpinMilestonesFollowTheSpinCountAndTheScriptedRows) {
  Tutorial1 t;
  struct Case {
    int spins;
    bool first, second, random;
  };
  // The first spin counts as done from 2 on, the second from 3, which is also where results stop
  // being fixed.
  for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, true, true, true},
                        Case{4, true, true, true}}) {
    t.manager.SetFirstSpinCount(c.spins);
    EXPECT_EQ(t.manager.IsFirstSpinDone(), c.first) << c.spins;
    EXPECT_EQ(t.manager.IsSecondSpinDone(), c.second) << c.spins;
    EXPECT_EQ(t.manager.IsNotFixedSpinResult(), c.random) << c.spins;
  }
}

TEST(TutorialGamePlay1Manager, WithoutEnemiesOrASpawnerNothingCountsAsClearedOrIdling) {
  Tutorial1 t;
  EXPECT_FALSE(t.manager.AreAllEnemiesDead()) << "no spawner: the wave cannot be known to be over";
  EXPECT_FALSE(t.manager.AreAllEnemiesIdling());
  // With nothing cached this must simply do nothing, and caching null must not count as an enemy.
  t.manager.KillAllEnemies();
  t.manager.CacheEnemy(nullptr);
  EXPECT_FALSE(t.manager.AreEnemiesCached());
}

}  // namespace
}  // namespace emberwall
