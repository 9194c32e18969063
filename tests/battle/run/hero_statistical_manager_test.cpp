/*
 * Feeds damage records to HeroStatisticalManager and checks that records of one hero id are summed
 * in one entry, while sources that are no hero leave no trace. The managers are placed in a scene
 * before Ins() is used, and the listener is added before the first record so that it hears them
 * all.
 */
#include "battle/run/hero_statistical_manager.h"

#include <gtest/gtest.h>

#include "../../config/table_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

TEST(HeroStatisticalManagerTest, HeroesOfOneIdShareAnEntryAndSourcesWithoutAHeroAreNotRanked) {
  testing::TableFixture tables("board");
  testing::PlaceRunManagers(tables.Engine().CreateScene("SceneGamePlay"));
  HeroStatisticalManager& stats = HeroStatisticalManager::Ins();
  int raised = 0;
  stats.OnHeroStatsUpdated.Add(stats, [&](const std::vector<HeroStatisticalData>&) { ++raised; });

  stats.AddHeroStatisticalData("frost_archer", BigNumber(0));  // a summon
  stats.AddHeroStatisticalData("ember_knight", BigNumber(120));
  stats.AddHeroStatisticalData("frost_archer", BigNumber(30));
  stats.AddHeroStatisticalData("frost_archer", BigNumber(0));  // a second copy summoned
  stats.AddHeroStatisticalData("POISON_DOT", BigNumber(500));
  stats.AddHeroStatisticalData("", BigNumber(500));  // a wall mine
  stats.AddHeroStatisticalData("POISON_DOT", BigNumber(500));

  // Four of the seven records name heroes: frost_archer with 0 + 30 + 0 = 30 and ember_knight with
  // 120. The other three add no entry and raise no event.
  ASSERT_EQ(stats.GetAllStats().size(), 2u);
  EXPECT_EQ(stats.GetAllStats()[0].id, "frost_archer") << "entries keep the order ids were first seen";
  EXPECT_EQ(stats.GetHeroStatisticalData("frost_archer")->totalDamage.ToInt(), 30);
  EXPECT_EQ(stats.GetHeroStatisticalData("ember_knight")->totalDamage.ToInt(), 120);
  EXPECT_EQ(stats.GetHeroStatisticalData("POISON_DOT"), nullptr);
  EXPECT_EQ(raised, 4) << "every addition to a hero's entry is announced, a summon's zero too";
}

}  // namespace
}  // namespace emberwall
