/*
 * Runs the table loader and the content check over fixture folders and compares what comes back
 * with known rows. The first two tests let the fixture prepare a loader on the "small" tables and
 * look at start-up and lazy loading. The third builds its own loader on the "broken" tables and
 * expects a lazy load to throw. The last needs no loader: it collects the check's problems into
 * one report and searches their texts.
 */
#include "config/global_data_config_loader.h"

#include <gtest/gtest.h>

#include "config/game_play_global_data_config.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_reset_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/table_fixture.h"
#include "engine/core/content_check.h"
#include "engine/core/error.h"

namespace emberwall {
namespace {

TEST(GlobalDataConfigLoader, StartUpTablesLoadInOrderAndMissingOnesStayEmpty) {
  testing::TableFixture tables("small");
  GlobalDataConfigLoader& loader = tables.Loader();
  ASSERT_NE(loader.HeroStatConfig(), nullptr);
  EXPECT_NE(loader.HeroUpgradeCostConfig(), nullptr);
  EXPECT_EQ(loader.HeroLevelInfoConfig(), nullptr) << "no file: the property stays empty";
  const HeroLevelResetGlobalDataConfig* reset = loader.HeroLevelResetConfig();
  ASSERT_NE(reset, nullptr) << "the reset table falls back to its defaults";
  EXPECT_EQ(reset->GetMaxResetCount(EHeroLevelResetMethod::Free), 1);
  EXPECT_EQ(reset->GetMaxResetCount(EHeroLevelResetMethod::Ads), 3);
  EXPECT_EQ(reset->GetMaxResetCount(EHeroLevelResetMethod::Currency), 999);
  // A value other than the three methods above gets a count of 0, so an unknown method allows no
  // reset.
  EXPECT_EQ(reset->GetMaxResetCount(static_cast<EHeroLevelResetMethod>(7)), 0);
  EXPECT_EQ(reset->resetCurrencyCost, nullptr);

  auto order = RegisteredTables();
  int last = 0;
  for (const TableRegistration* table : order) {
    // The scan stops at the first table that doesn't load at start, so the registration list has
    // to put start-up tables first for them to be compared. The comparison is strict and starts
    // from 0: two tables sharing an order fail, and so does a first order of 0.
    if (table->load != TableLoad::AtStart) break;
    EXPECT_GT(table->order, last) << table->asset_name << " loads after the table before it";
    last = table->order;
  }
}

TEST(GlobalDataConfigLoader, LazyTablesLoadOnceOnFirstUseAndRetryWhileMissing) {
  testing::TableFixture tables("small");
  GlobalDataConfigLoader& loader = tables.Loader();
  const GamePlayGlobalDataConfig* first = loader.GamePlayConfig();
  ASSERT_NE(first, nullptr);
  // Comparing addresses shows that the second call hands out the same object and not a freshly
  // parsed copy.
  EXPECT_EQ(loader.GamePlayConfig(), first);
  EXPECT_EQ(first->elementMultiplierRows.GetElementMultiplierRow(EnemyType::Boss).weaknessMul, 1.5f);
  EXPECT_EQ(loader.HeroRigConfig(), nullptr);
  // The second call shows that a missing file stays a quiet null on later calls too.
  EXPECT_EQ(loader.HeroRigConfig(), nullptr);
}

TEST(GlobalDataConfigLoader, ADamagedFileStopsStartUpWithTheFileAndThePlace) {
  ember::Engine engine;
  GlobalDataConfigLoader& loader =
      engine.CreateScene("SceneLoading").AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
  // The folder has to be set before Init, which reads the start-up tables from it.
  loader.SetFolder(testing::FixtureTables("broken/tables"));
  loader.Init();  // the broken start-up tables are well-formed; only their rules fail
  try {
    loader.GamePlayConfig();
    // FAIL leaves the test at once. An exception of another type isn't caught here, and the test
    // framework then reports it as a failure.
    FAIL() << "an unknown field must be refused";
  } catch (const ember::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("GamePlayGlobalDataConfig.json"), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("startingGems"), std::string::npos) << error.what();
  }
}

TEST(GlobalDataConfigLoader, TheContentCheckRejectsBrokenLaddersAndUnknownFields) {
  // The check reads ASSETS/tables.
  ember::ContentReport report = ember::RunContentChecks(testing::FixtureTables("broken"));
  // Matches a piece of text in one problem at a time, so two separate needles may be met by two
  // different problems.
  auto has = [&](std::string_view needle) {
    for (const std::string& problem : report.Problems()) {
      if (problem.find(needle) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(
      has("HeroUpgradeCostGlobalDataConfig.json: heroLevelUpgradeCostDataConfigs[0].dataList[1]: expected "
          "level 2"));
  EXPECT_TRUE(has("names RES:Gold twice"));
  EXPECT_TRUE(has("GamePlayGlobalDataConfig.json"));
  EXPECT_TRUE(has("startingGems"));

  const char* chapter = "CampaignChapterGlobalDataConfig.json: campaignChapterDataConfigs[0]";
  EXPECT_TRUE(has(std::string(chapter) + ": expected exactly 2 sub-chapters"));
  EXPECT_TRUE(has(".enemyWaveDataConfigs[1].id: expected 2: waves run from 1"));
  EXPECT_TRUE(has("profileDataConfigs[0].mWave: expected 1 for no step"));
  EXPECT_TRUE(has("ghost has no codex row"));
  EXPECT_TRUE(has("rewards[0].rewards[0]: HeroPiece needs its \"$type\" class"));
  EXPECT_TRUE(has("premiumRewards[0]: a premium reward uses a wave of the normal track"));
  EXPECT_TRUE(has("no text \"0\" in assets/strings/CampaignName.tsv"));
  EXPECT_TRUE(has("no text \"slime\" in assets/strings/EnemyDescription.tsv"));
  // Together with the check before it, this shows that each text table is looked up on its own:
  // the slime has a name but no description.
  EXPECT_FALSE(has("no text \"slime\" in assets/strings/EnemyName.tsv"));
}

}  // namespace
}  // namespace emberwall
