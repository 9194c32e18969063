/*
 * Checks the golem, tower and archives tables in two ways. The lookup tests mostly build small
 * tables in memory and compare returned pointers with the addresses of the rows, so a lookup that
 * gave a copy or a wrong duplicate would fail. The rule tests load whole fixture folders through
 * ModeProblems, which runs the registered table rules and keeps the problems that belong to the
 * mode tables. One good folder must give no problems, and one broken folder must give a known list
 * of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/dungeon_gate_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/golem_challenge_global_data_config.h"
#include "config/infinity_tower_global_data_config.h"
#include "engine/core/content_check.h"
#include "engine/core/engine.h"
#include "table_fixtures.h"

namespace emberwall {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Sets just the id and leaves the other stats at their defaults, which is enough where rows are
// told apart by id and address.
EnemyBasicStatDataConfig Stat(const std::string& id) {
  EnemyBasicStatDataConfig stat;
  stat.id = id;
  return stat;
}

TEST(GolemTable, StatsComeFromTheFirstRowOfTheModeOnly) {
  GolemChallengeGlobalDataConfig golems;
  EXPECT_EQ(golems.GetGolemStatById("moss_golem"), nullptr) << "no stat set: null, no failure";
  golems.golemStatConfig = std::make_shared<GolemStatSubChapterDataConfig>();
  // Normal appears twice on purpose, and slate_golem stands only in the second Normal row. A
  // search that went on past the first matching mode would find it and fail the check below.
  golems.golemStatConfig->golemStatModeDatas = {{EModeType::Normal, {Stat("moss_golem")}},
                                                {EModeType::Hard, {Stat("moss_golem")}},
                                                {EModeType::Normal, {Stat("slate_golem")}}};
  // A reference and not a copy: the expected addresses must be those of the rows inside the table.
  const auto& modes = golems.golemStatConfig->golemStatModeDatas;
  EXPECT_EQ(golems.GetGolemStatById("moss_golem"), &modes[0].golemStats[0]) << "Normal without a mode";
  EXPECT_EQ(golems.GetGolemStatById(EModeType::Hard, "moss_golem"), &modes[1].golemStats[0]);
  EXPECT_EQ(golems.GetGolemStatById(EModeType::Normal, "slate_golem"), nullptr)
      << "a later row of the same mode is not searched";
  EXPECT_EQ(golems.GetGolemStatById(EModeType::Hell, "moss_golem"), nullptr);
  EXPECT_EQ(golems.golemStatConfig->GetGolemStats(EModeType::Hell), nullptr);
  EXPECT_EQ(golems.golemStatConfig->GetGolemStats(EModeType::Normal), &modes[0].golemStats);
}

TEST(GolemTable, RowsAreFoundByIdAndLevelsFallBackToTheRowsOwnId) {
  // The fixed seed makes the draws the same in each run. The engine stays in scope around them, as
  // GetRandomGolemChallengeDataConfig takes no generator as an argument.
  ember::Engine engine{{.seed = 5, .utc = nullptr}};
  GolemChallengeGlobalDataConfig golems;
  EXPECT_EQ(golems.GetRandomGolemChallengeDataConfig(), nullptr);
  // The first row has a list with a blank in the middle, the second has no list. Levels count from
  // 1 while the list counts from 0, so level 2 reads the blank at index 1 and falls back to the
  // row's own id.
  golems.golemChallengeDataConfig = {{"moss_golem", {"moss_golem", "", "slate_golem"}}, {"ember_golem", {}}};
  EXPECT_EQ(golems.GetGolemConfigById("ember_golem"), &golems.golemChallengeDataConfig[1]);
  EXPECT_EQ(golems.GetGolemConfigById("Ember_golem"), nullptr) << "ids compare exactly";
  const auto& moss = golems.golemChallengeDataConfig[0];
  EXPECT_EQ(moss.GetGolemIdAtLevel(1), "moss_golem");
  EXPECT_EQ(moss.GetGolemIdAtLevel(2), "moss_golem") << "an empty entry falls back";
  EXPECT_EQ(moss.GetGolemIdAtLevel(3), "slate_golem");
  // Level 9 would be index 8 in a list of three, so the last entry, index 2, is used.
  EXPECT_EQ(moss.GetGolemIdAtLevel(9), "slate_golem") << "clamped to the list";
  // Level 0 lies below the first level and must not read in front of the list. The expected id is
  // both the first entry and the row's own id.
  EXPECT_EQ(moss.GetGolemIdAtLevel(0), "moss_golem");
  // With an empty list there is nothing to clamp to, and the row's own id answers even at level 4.
  EXPECT_EQ(golems.golemChallengeDataConfig[1].GetGolemIdAtLevel(4), "ember_golem");
  bool seen[2] = {};
  // If both rows are equally likely, 40 draws miss one of them with a chance of 2 in 2^40, so a
  // failure here points to the draw and not to bad luck.
  for (int i = 0; i < 40; ++i)
    seen[golems.GetRandomGolemChallengeDataConfig() == &golems.golemChallengeDataConfig[0] ? 0 : 1] = true;
  EXPECT_TRUE(seen[0] && seen[1]) << "both rows can be drawn";
}

TEST(TowerTable, FloorTypesFollowTheFloorNumber) {
  // The samples follow the last digit of the floor: 0 gives a boss, 4 and 8 give an elite, and the
  // other digits tried give a normal floor. Floor 14 is therefore an elite just as floor 4 is. The
  // function is static, so no table has to be loaded.
  for (int floor : {10, 20, 30})
    EXPECT_EQ(InfinityTowerGlobalDataConfig::GetFloorType(floor), EnemyType::Boss);
  for (int floor : {4, 8, 14, 18})
    EXPECT_EQ(InfinityTowerGlobalDataConfig::GetFloorType(floor), EnemyType::Elite);
  for (int floor : {1, 2, 3, 5, 9, 11})
    EXPECT_EQ(InfinityTowerGlobalDataConfig::GetFloorType(floor), EnemyType::Normal);
}

TEST(TowerTable, PoolsDrawTheirOwnWavesAndAnEmptyPoolGivesNone) {
  ember::Engine engine{{.seed = 9, .utc = nullptr}};
  InfinityTowerGlobalDataConfig tower;
  // Two normal rows and one boss row, with the elite pool left empty. A single boss row makes the
  // drawn address certain whatever the random source gives.
  tower.normalFloorDataConfigs.resize(2);
  tower.bossFloorDataConfigs.resize(1);
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Elite), nullptr);
  // Golem is an enemy type without a floor pool here, and it answers null just as an empty pool
  // does.
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Golem), nullptr);
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Boss), &tower.bossFloorDataConfigs[0]);
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Boss, 7), &tower.bossFloorDataConfigs[0])
      << "the index is for normal floors only";
  // Two rows make 0 and 1 the valid indexes. The checks take the last valid one, the first past
  // the end and one below zero; the bad ones must give null and not be clamped or wrapped.
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Normal, 1), &tower.normalFloorDataConfigs[1]);
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Normal, 2), nullptr);
  EXPECT_EQ(tower.GetSubChapterWaveDataConfig(EnemyType::Normal, -1), nullptr);
  // Leaving the index out asks for a random row. That differs from passing -1, which was refused
  // above.
  const SubChapterWaveDataConfig* drawn = tower.GetSubChapterWaveDataConfig(EnemyType::Normal);
  EXPECT_TRUE(drawn == &tower.normalFloorDataConfigs[0] || drawn == &tower.normalFloorDataConfigs[1]);
}

TEST(TowerTable, CardsAreFoundByRuleAndIdAndOnlyOneLookupTakesAnEmptyId) {
  InfinityTowerGlobalDataConfig tower;
  // Card 0 gets a rule but no id. Cards 1 and 2 share a rule under different ids, so a search by
  // rule has to stop at card 1 while a search by id must still reach card 2.
  tower.tradeoffDataConfigs.resize(3);
  tower.tradeoffDataConfigs[0].tradeoffType = EInfinityTowerTradeoffType::IceNumbingCold;
  tower.tradeoffDataConfigs[1].id = "fire_diluted_explosion";
  tower.tradeoffDataConfigs[1].tradeoffType = EInfinityTowerTradeoffType::FireDilutedExplosion;
  tower.tradeoffDataConfigs[2].id = "fire_again";
  tower.tradeoffDataConfigs[2].tradeoffType = EInfinityTowerTradeoffType::FireDilutedExplosion;
  // GetTradeOffById and GetTradeoffDataConfig look alike but aren't interchangeable: given an
  // empty id, the first returns the card without an id and the second returns null.
  EXPECT_EQ(tower.GetTradeOffById(""), &tower.tradeoffDataConfigs[0]);
  EXPECT_EQ(tower.GetTradeoffDataConfig(""), nullptr);
  EXPECT_EQ(tower.GetTradeoffDataConfig("fire_again"), &tower.tradeoffDataConfigs[2]);
  EXPECT_EQ(tower.GetTradeoffConfig(EInfinityTowerTradeoffType::FireDilutedExplosion),
            &tower.tradeoffDataConfigs[1]);
  EXPECT_EQ(tower.GetTradeoffConfig(EInfinityTowerTradeoffType::NeutralSlotLimit), nullptr);
  tower.goBg = "Battlefield/Volcano";
  tower.subGoBg = "Battlefield/Clouds";
  EXPECT_EQ(tower.GetBackground().first, "Battlefield/Volcano");
  EXPECT_EQ(tower.GetBackground().second, "Battlefield/Clouds");
  InfinityTowerTradeoffParams params;
  // The base parameter type has no values to fill in and returns the text unchanged.
  EXPECT_EQ(params.FormatDescription("Freezes last longer."), "Freezes last longer.");
}

TEST(ArchivesTable, CountsEnemiesAndBossesOverEveryWave) {
  SpellCasterArchivesGlobalDataConfig archives = testing::LoadFixture<SpellCasterArchivesGlobalDataConfig>(
      "SpellCasterArchivesGlobalDataConfig", "modes_good");
  EXPECT_EQ(archives.GetEnemyCount(), 15);
  EXPECT_EQ(archives.GetBossCount(), 1);
  EXPECT_EQ(archives.GetEnemyBasicStatDataConfig(""), nullptr);
  ASSERT_NE(archives.GetEnemyBasicStatDataConfig("moss_king"), nullptr);
  EXPECT_EQ(archives.bliztChance, 2);
  EXPECT_EQ(archives.SheetLoadName(), "SpellCasterArchivesGlobalDataConfig");
  // A world boss counts as an enemy.
  archives.gameModeWaveConfig.enemyWaveDataConfigs[1].profileDataConfigs[0].waveProfileType =
      EWaveProfileType::BossWorld;
  archives.gameModeWaveConfig.enemyWaveDataConfigs[1].profileDataConfigs[0].type = EnemyType::BossWorld;
  // The changed step moves from one count to the other: 15 + 1 = 16 enemies and 1 - 1 = 0 bosses.
  // The sum of both counts stays 16, so the step is neither lost nor counted twice.
  EXPECT_EQ(archives.GetEnemyCount(), 16);
  EXPECT_EQ(archives.GetBossCount(), 0);
}

// These names serve as the filter in ModeProblems and have to match the file names that problems
// start with. The codex is left out, so problems in its own file don't reach the result.
const std::vector<std::string> kModeTables = {
    "GolemChallengeGlobalDataConfig", "InfinityTowerGlobalDataConfig", "GoldenDwarfWarehouseGlobalDataConfig",
    "SpellCasterArchivesGlobalDataConfig"};

// The rules' problems about the mode tables of a fixture folder, with the tower's texts present.
std::vector<std::string> ModeProblems(std::string_view folder, bool with_codex) {
  // The tables are put together by hand, without the loader. Each is added under the name of its
  // own class, which is also the name of its fixture file.
  LoadedTables loaded;
  loaded.Add("GolemChallengeGlobalDataConfig", std::make_shared<GolemChallengeGlobalDataConfig>(
                                                   testing::LoadFixture<GolemChallengeGlobalDataConfig>(
                                                       "GolemChallengeGlobalDataConfig", folder)));
  loaded.Add("InfinityTowerGlobalDataConfig", std::make_shared<InfinityTowerGlobalDataConfig>(
                                                  testing::LoadFixture<InfinityTowerGlobalDataConfig>(
                                                      "InfinityTowerGlobalDataConfig", folder)));
  loaded.Add("GoldenDwarfWarehouseGlobalDataConfig",
             std::make_shared<GoldenDwarfWarehouseGlobalDataConfig>(
                 testing::LoadFixture<GoldenDwarfWarehouseGlobalDataConfig>(
                     "GoldenDwarfWarehouseGlobalDataConfig", folder)));
  loaded.Add("SpellCasterArchivesGlobalDataConfig",
             std::make_shared<SpellCasterArchivesGlobalDataConfig>(
                 testing::LoadFixture<SpellCasterArchivesGlobalDataConfig>(
                     "SpellCasterArchivesGlobalDataConfig", folder)));
  // The codex is optional. The good folder is checked without it and must still give no problems,
  // while the broken folder loads it so that ids without a codex row can be reported.
  if (with_codex) {
    loaded.Add("EnemyCodexGlobalDataConfig",
               std::make_shared<EnemyCodexGlobalDataConfig>(
                   testing::LoadFixture<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig", folder)));
  }
  // Just one card id gets its texts, in both the buff and the debuff table. A card with another
  // id, such as ice_again in the broken folder, is then reported as having no text.
  for (const char* table : {"TowerBuffDescription", "TowerDebuffDescription"})
    loaded.AddStringKey(table, "ice_numbing_cold");
  ember::ContentReport report;
  // All registered rules run, including those for tables that weren't added here, which is why the
  // report has to be filtered afterwards.
  for (const TableRule& rule : TableRules()) rule.check(loaded, report);
  std::vector<std::string> mine;
  for (const std::string& problem : report.Problems()) {
    for (const std::string& name : kModeTables) {
      // The ".json" belongs to the comparison: without it, a table whose name merely begins with
      // one of these names would match as well.
      if (problem.starts_with(name + ".json")) mine.push_back(problem);
    }
  }
  return mine;
}

// On a failure the matcher prints the problems that were found, which a plain check of empty()
// would not.
TEST(ModeTableRules, GoodTablesPass) { EXPECT_THAT(ModeProblems("modes_good", false), ::testing::IsEmpty()); }

TEST(ModeTableRules, BrokenTablesAreNamedWithTheirPlace) {
  std::vector<std::string> problems = ModeProblems("modes_broken", true);
  // Each text is a piece to look for, so the wording may go on after it, and further problems in
  // the folder don't fail the test. Places count from 0 while wave ids and golem levels count from
  // 1: enemyWaveDataConfigs[1] must have id 2, and levelUpGolemId[2] is the golem of level 3.
  for (std::string_view expected : {
           "GolemChallengeGlobalDataConfig.json: golemWaveInterval: expected 1 wave or more",
           "GolemChallengeGlobalDataConfig.json: golemStatConfig.golemStatModeDatas: expected a Normal mode "
           "row",
           "GolemChallengeGlobalDataConfig.json: golemStatConfig.golemStatModeDatas[1].modeType: a mode type "
           "has "
           "one row",
           "GolemChallengeGlobalDataConfig.json: golemChallengeDataConfig[0].levelUpGolemId[2]: slate_golem "
           "has "
           "no stats in the Hard mode row",
           "GolemChallengeGlobalDataConfig.json: golemChallengeDataConfig[0].levelUpGolemId[2]: slate_golem "
           "has "
           "no codex row",
           "InfinityTowerGlobalDataConfig.json: bossFloorDataConfigs: every floor type needs a wave set",
           "InfinityTowerGlobalDataConfig.json: normalFloorDataConfigs[0].enemyWaveDataConfigs[1].id: "
           "expected 2",
           "InfinityTowerGlobalDataConfig.json: normalFloorDataConfigs[0].enemyWaveDataConfigs[1]"
           ".profileDataConfigs[0].id: ghost_imp has no codex row",
           "InfinityTowerGlobalDataConfig.json: tradeoffDataConfigs[1].tradeoffType: a rule has one card",
           "InfinityTowerGlobalDataConfig.json: tradeoffDataConfigs[1].cardType: expected the card's family",
           "InfinityTowerGlobalDataConfig.json: tradeoffDataConfigs[1].buffParams[0]: expected a parameter "
           "record",
           "InfinityTowerGlobalDataConfig.json: tradeoffDataConfigs[1].id: no text \"ice_again\" in "
           "assets/strings/TowerBuffDescription.tsv",
           "InfinityTowerGlobalDataConfig.json: resourceRewards[0]: expected a kind granted as a plain "
           "amount",
           "GoldenDwarfWarehouseGlobalDataConfig.json: baseRewardResource: expected a kind granted as a "
           "plain "
           "amount",
           "GoldenDwarfWarehouseGlobalDataConfig.json: timeLimit: expected seconds above 0",
           "SpellCasterArchivesGlobalDataConfig.json: gameModeWaveConfig.enemyWaveDataConfigs[1]"
           ".profileDataConfigs[0].id: moss_king has no stats in the archives",
       }) {
    EXPECT_THAT(problems, Contains(HasSubstr(std::string(expected))));
  }
  // Guards against a codex rule that reports every golem: moss_golem must not be named, while
  // slate_golem is.
  EXPECT_THAT(problems, Not(Contains(HasSubstr("moss_golem has no codex row"))));
}

}  // namespace
}  // namespace emberwall
