/*
 * Follows the blood path's rules from single stat changes up to a played level and the shipped
 * tables. A debuff reads its row in Setup and returns stat changes; the path manager rolls
 * debuffs, keeps their changes in one cache behind the HP bonus, and answers stat queries by
 * applying that cache to a base value. The level manager runs the waves and pays the rewards. The
 * run tests share one flow fixture whose save and game mode are set before a manager is made, and
 * they clean up the managers they initialise. The content test loads the shipped tables in an
 * engine of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/flow/flow_fixture.h"
#include "battle/flow/modes/blood_path_debuffs.h"
#include "battle/flow/modes/blood_path_level_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "player/blood_path_data.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

TEST(BloodPathStatMods, EntriesOfTheKeyApplyInOrder) {
  // Order matters for keys with several entries. SpinCost from 10 is (10 + 5) * 2 = 30, where
  // multiplying first would give 25. SoulPerKill from 9 is overridden to 4 and then raised to 5,
  // so the base no longer counts.
  const std::vector<StatMod> mods{{EStatKey::EnemyHp, EModOp::Add, 130},
                                  {EStatKey::SpinCost, EModOp::Add, 5},
                                  {EStatKey::SpinCost, EModOp::Mul, 2},
                                  {EStatKey::SoulPerKill, EModOp::Override, 4},
                                  {EStatKey::SoulPerKill, EModOp::Add, 1},
                                  {EStatKey::CoinPerKill, EModOp::None, 99},
                                  {EStatKey::SellPriceMultiplier, EModOp::Divide, 2},
                                  {EStatKey::StartingCoin, EModOp::Subtract, 50}};
  // The last rows cover what must not change a value: an entry with the operation None leaves 7 at
  // 7 despite its 99, and BossCount has no entry at all.
  struct Case {
    EStatKey key;
    float base;
    float expected;
  } cases[] = {{EStatKey::SpinCost, 10, 30},
               {EStatKey::EnemyHp, 0, 130},
               {EStatKey::SoulPerKill, 9, 5},
               {EStatKey::CoinPerKill, 7, 7},
               {EStatKey::SellPriceMultiplier, 3, 1.5f},
               {EStatKey::StartingCoin, 120, 70},
               {EStatKey::BossCount, 3, 3}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ApplyStatMods(mods, c.key, c.base), c.expected) << ember::EnumName(c.key);
}

TEST(BloodPathDebuffs, TheFactoryMakesTheTwentyAndReadsTheirRowsOrDefaults) {
  EXPECT_EQ(BloodPathDebuffFactory::Create(EBloodPathDebuff::None), nullptr);
  // 21 is the first value past the last debuff, so a cast from an unknown number gives null
  // instead of some default rule.
  EXPECT_EQ(BloodPathDebuffFactory::Create(static_cast<EBloodPathDebuff>(21)), nullptr);
  for (int id = 1; id <= 20; ++id) {
    auto debuff = BloodPathDebuffFactory::Create(static_cast<EBloodPathDebuff>(id));
    ASSERT_NE(debuff, nullptr) << id;
    EXPECT_EQ(debuff->debuffType, static_cast<EBloodPathDebuff>(id));
  }
  // Builds a row that holds one value in the chosen parameter type. Params appears in no function
  // parameter and cannot be deduced, which is why the helpers below name it through operator().
  auto row_of = []<typename Params>(auto value) {
    BloodPathDebuffDataConfig row;
    auto params = std::make_shared<Params>();
    params->value = value;
    row.debuffParams = params;
    return row;
  };
  auto int_row = [&](int value) { return row_of.template operator()<IntValueBloodPathDebuffParams>(value); };
  auto float_row = [&](float value) {
    return row_of.template operator()<FloatValueBloodPathDebuffParams>(value);
  };
  // The cases keep pointers to these rows, so they must be declared first and live as long as the
  // table. The row called none has no parameters and makes a rule fall back to its default.
  const BloodPathDebuffDataConfig none, three = int_row(3), low = float_row(0.5f), agile = float_row(35),
                                        weak = float_row(0.6f), sting = float_row(0.1f);
  // LowBounty shows both sources: 0.7 without parameters and 0.5 from the row. Agility reads 35
  // from a float row and 3 from an integer row, and falls back to 20 without either.
  struct Case {
    EBloodPathDebuff type;
    const BloodPathDebuffDataConfig* row;
    EStatKey key;
    EModOp op;
    float value;
  } cases[] = {
      {EBloodPathDebuff::PoorHumanity, &three, EStatKey::CoinPerKill, EModOp::Subtract, 3},
      {EBloodPathDebuff::LowBounty, &none, EStatKey::CoinPerWaveClear, EModOp::Mul, 0.7f},
      // A rule reads its row's value whichever kind of parameter holds it.
      {EBloodPathDebuff::LowBounty, &low, EStatKey::CoinPerWaveClear, EModOp::Mul, 0.5f},
      {EBloodPathDebuff::Impaired, &none, EStatKey::FortressWall, EModOp::Mul, 0.8f},
      {EBloodPathDebuff::Impaired, &weak, EStatKey::FortressWall, EModOp::Mul, 0.6f},
      {EBloodPathDebuff::Revenge, &none, EStatKey::Revenge, EModOp::Mul, 0.05f},
      {EBloodPathDebuff::Revenge, &sting, EStatKey::Revenge, EModOp::Mul, 0.1f},
      {EBloodPathDebuff::RushHour, &three, EStatKey::WaveSpawnTime, EModOp::Divide, 1.5f},
      {EBloodPathDebuff::Agility, &agile, EStatKey::EnemyMoveSpeed, EModOp::Add, 35},
      {EBloodPathDebuff::Agility, &three, EStatKey::EnemyMoveSpeed, EModOp::Add, 3},
      {EBloodPathDebuff::Agility, &none, EStatKey::EnemyMoveSpeed, EModOp::Add, 20},
      {EBloodPathDebuff::Overwhelming, &three, EStatKey::EnemyHp, EModOp::Add, 3},
      {EBloodPathDebuff::Overpopulation, &none, EStatKey::MaxHeroSlots, EModOp::Subtract, 5},
  };
  for (const Case& c : cases) {
    auto debuff = BloodPathDebuffFactory::Create(c.type);
    // Setup has to come before GetStatMods, since the value in the change is taken from the row
    // given here.
    debuff->Setup(c.row);
    auto mods = debuff->GetStatMods();
    // Stops the test before mods[0] is read from an empty list.
    ASSERT_EQ(mods.size(), 1u) << ember::EnumName(c.type);
    EXPECT_EQ(mods[0].key, c.key);
    EXPECT_EQ(mods[0].op, c.op);
    EXPECT_FLOAT_EQ(mods[0].value, c.value) << ember::EnumName(c.type);
  }
  // These rules return no stat change even when their row holds a value, so callers must accept an
  // empty list.
  for (EBloodPathDebuff quiet :
       {EBloodPathDebuff::TheMist, EBloodPathDebuff::CardLockin, EBloodPathDebuff::SlotsLimit}) {
    auto debuff = BloodPathDebuffFactory::Create(quiet);
    debuff->Setup(&three);
    EXPECT_TRUE(debuff->GetStatMods().empty()) << ember::EnumName(quiet);
  }
}

// A blood-path run of the flow tables: two debuff rows (CheapPrice and Overwhelming, both of value 2);
// sub-chapter 1-2 asks for two debuffs and +100 % HP, 1-1 for three and +130 %; each pays 50 gems first.
class BloodPathRunTest : public ::testing::Test {
 protected:
  // Replaces the saved chapters with chapter 1 and its two sub-chapters, selects 1-2 and switches
  // to the blood-path mode. Tests that want 1-1 change the selection before they initialise a new
  // manager.
  BloodPathRunTest() {
    // The flow tables' campaign starts at chapter 1, which the save's own set-up leaves to the campaign.
    auto chapter = std::make_shared<BloodPathChapterData>(1);
    for (int sub : {1, 2})
      chapter->subChapters.push_back(std::make_shared<BloodPathSubChapterData>(sub, true, false));
    flow.Data().BloodPathData->chapters = {chapter};
    flow.Data().BloodPathData->SetSelectedChapter(1, 2);
    flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::BloodPath);
  }
  // Adds a manager on a new node and leaves it uninitialised, so a test can still change the save
  // first. The test calls Init and CleanUp itself.
  BloodPathManager& Service() {
    return flow.Scene().AddChild("BloodPathManager").AddComponent<BloodPathManager>();
  }
  // Unlike Service, this returns a level that is already initialised; the caller only has to clean
  // it up.
  BloodPathLevelManager& Level() {
    BloodPathLevelManager& level = flow.MakeLevel<BloodPathLevelManager>();
    level.Init();
    return level;
  }
  FlowFixture flow;
};

TEST_F(BloodPathRunTest, TheRollBuildsTheStatChangesAfterTheHpBonus) {
  BloodPathManager& path = Service();
  path.Init();
  // Two debuffs are asked for and there are two rows, so the random draw must contain both and the
  // checks below hold for every roll.
  ASSERT_EQ(path.DebuffTypes().size(), 2u);
  EXPECT_TRUE(path.HasDebuff(EBloodPathDebuff::CheapPrice));
  EXPECT_TRUE(path.HasDebuff(EBloodPathDebuff::Overwhelming));
  // One entry for the HP bonus and one for each of the two debuffs, with the bonus first.
  ASSERT_EQ(path.StatCache().size(), 3u);
  EXPECT_EQ(path.StatCache()[0].key, EStatKey::EnemyHp);
  // From 0, the sub-chapter adds 100 and Overwhelming adds 2.
  EXPECT_FLOAT_EQ(path.ApplyFloatStat(EStatKey::EnemyHp, 0), 102);
  // Integer answers round half to even: 5 / 2 and 7 / 2.
  EXPECT_EQ(path.ApplyIntStat(EStatKey::SellPriceMultiplier, 5), 2);
  // The pair is needed to pin the rounding: truncation would turn 3.5 into 3, and rounding halves
  // up would have turned the 2.5 of the line before into 3.
  EXPECT_EQ(path.ApplyIntStat(EStatKey::SellPriceMultiplier, 7), 4);
  EXPECT_EQ(path.ApplyIntStat(EStatKey::BossCount, 7), 7) << "a key without an entry keeps its value";
  path.RefreshDebuff();
  EXPECT_EQ(path.DebuffTypes().size(), 2u) << "a reroll draws a set of the same size";
  // If the reroll added to the old cache instead of rebuilding it, there would be more than three
  // entries and Overwhelming would count twice.
  EXPECT_EQ(path.StatCache().size(), 3u) << "and replaces the earlier stat changes";
  path.CleanUp();

  flow.Data().BloodPathData->SetSelectedChapter(1, 1);
  BloodPathManager& all = Service();
  all.Init();
  // A set drops repeats, so equal sizes prove that no row was drawn twice.
  const std::set<EBloodPathDebuff> drawn(all.DebuffTypes().begin(), all.DebuffTypes().end());
  EXPECT_EQ(all.DebuffTypes().size(), 2u);
  EXPECT_EQ(drawn.size(), 2u) << "asking for more debuffs than there are rows draws every row once";
  // Sub-chapter 1-1 adds 130 and Overwhelming adds 2.
  EXPECT_FLOAT_EQ(all.ApplyFloatStat(EStatKey::EnemyHp, 0), 132);
  all.CleanUp();
}

TEST_F(BloodPathRunTest, TheWavesStartOnlyWhenTheRestrictionScreenClosesAndOnce) {
  // A live reference: later events appear in the same list, so its size is read again after the
  // second Begin.
  auto& next = flow.Record(EventID::NextWave);
  BloodPathLevelManager& level = Level();
  BloodPathManager& path = Service();
  path.Init();
  flow.Run(0.3);
  // The flow scene carries no restriction screen: the run starts as the closed screen would start it.
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(path.HasBegun());
  // Stands for a second close of the screen. A run that has begun must ignore it, or wave 1 would
  // be followed at once by another start.
  path.Begin();
  flow.Run(0.3);
  EXPECT_EQ(next.size(), 1u) << "a second close starts no second wave";
  flow.StopRecording();
  path.CleanUp();
  level.CleanUp();
}

TEST_F(BloodPathRunTest, ASurvivedWavePaysItsCoinsThroughThePathsRule) {
  auto& survived = flow.Record(EventID::WaveSurvived);
  BloodPathLevelManager& level = Level();
  level.NextWave();
  flow.Run(0.2);
  EXPECT_TRUE(survived.empty()) << "wave 1 follows no survived wave";
  // Moves the level on to wave 2, so the next NextWave has a survived wave behind it and raises
  // the event.
  level.SetNextWave();
  level.NextWave();
  flow.Run(0.2);
  ASSERT_EQ(survived.size(), 1u);
  // The cast must name the exact type stored in the event, otherwise std::any_cast throws. The
  // result refers into the recorded list, so it is read before recording stops.
  const auto& paid = std::any_cast<const std::vector<InGameResource>&>(survived[0]);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].GetResourceType(), EInGameResourceType::Coin);
  EXPECT_EQ(paid[0].GetAmount().ToDouble(), 10);
  flow.StopRecording();
  level.CleanUp();
}

TEST_F(BloodPathRunTest, EveryWinPaysTheFirstClearRewardsAndMarksTheSubChapter) {
  // The second round wins a sub-chapter that the first has already marked as finished, and the 50
  // gems must be paid again.
  for (int round = 0; round < 2; ++round) {
    BloodPathLevelManager& level = Level();
    level.EndLevel(ELevelStatus::Win);
    flow.Run(1.2);
    double gems = 0;
    // Gems are summed over all entries, so the check does not depend on the order of the rewards
    // or on whether the amount is split.
    for (const auto& reward : level.EndGameRewards())
      if (reward->IsType(EResourceType::Gem)) gems += reward->GetAmount().ToDouble();
    EXPECT_EQ(gems, 50) << "round " << round;
    EXPECT_TRUE(level.AreRewardsGranted()) << "paid with the stage marked, before any result screen";
    level.CleanUp();
    // Removes the finished level from the scene, so the next round starts with a level of its own.
    level.GetNode().Destroy();
  }
  auto played = flow.Data().BloodPathData->GetBloodPathSubChapterData(1, 2);
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(played->isFinishedFirstTime);

  BloodPathLevelManager& lost = Level();
  lost.EndLevel(ELevelStatus::Lose);
  flow.Run(1.2);
  EXPECT_TRUE(lost.EndGameRewards().empty()) << "a loss with no kills pays nothing";
  lost.CleanUp();
}

// The shipped path: every campaign sub-chapter after the first chapter has a row that can start (a debuff
// count of 1 up to the rows there are), the twenty debuffs each have one row with an icon, and a win pays
// only the types the level has a rule for.
TEST(BloodPathContent, EverySubChapterAfterTheFirstChapterHasARowAndTheTwentyDebuffsTheirs) {
  ember::Engine engine;
  auto& tables = engine.CreateScene("SceneLoading").AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
  // The loader gets its folder before Init, which reads the tables from it.
  tables.SetFolder((testing::ShippedTemplatesFolder().parent_path() / "tables").string());
  tables.Init();
  const BloodPathGlobalDataConfig* path = tables.BloodPathConfig();
  const CampaignChapterGlobalDataConfig* campaign = tables.CampaignChapterConfig();
  // Both pointers are used without further checks below, so a table that failed to load ends the
  // test here.
  ASSERT_TRUE(path && campaign);
  const int rows = static_cast<int>(path->bloodPathDebuffDataConfigs.size());
  std::set<EBloodPathDebuff> types;
  for (const auto& row : path->bloodPathDebuffDataConfigs) {
    // The insert reports false for a type already seen. Together with the count of 20 distinct
    // types below, this gives each debuff exactly one row.
    EXPECT_TRUE(types.insert(row.debuffType).second) << ember::EnumName(row.debuffType) << " twice";
    EXPECT_FALSE(row.sprIcon.empty()) << row.id;
  }
  EXPECT_EQ(types.size(), 20u);
  const auto& chapters = campaign->CampaignChapterDataConfigs();
  // Carried over from one chapter to the next, so the first sub-chapter of a chapter may not ask
  // for fewer debuffs than the last one before it. After a 3, another 3 or a 4 passes and a 2
  // fails.
  int previous = 0;
  // Starts at index 1 because the first chapter is not part of this check.
  for (std::size_t c = 1; c < chapters.size(); ++c) {
    for (const auto& sub : chapters[c].subCampaignChapterDataConfigs) {
      // A sub-chapter without wave data is passed over and needs no row in the path's table.
      if (!sub.subChapterWaveDataConfig) continue;
      const int count = path->GetDebuffCount(chapters[c].id, sub.id);
      EXPECT_GE(count, 1) << chapters[c].id << "-" << sub.id;
      // A roll draws each row at most once, so a higher count could not be met.
      EXPECT_LE(count, rows);
      EXPECT_GE(count, previous) << "the path grows no easier";
      previous = count;
    }
  }
  // Every shipped row with a value is what its rule acts with, so a change to the table changes the rule.
  for (const auto& row : path->bloodPathDebuffDataConfigs) {
    const auto* whole = dynamic_cast<const IntValueBloodPathDebuffParams*>(row.debuffParams.get());
    const auto* fraction = dynamic_cast<const FloatValueBloodPathDebuffParams*>(row.debuffParams.get());
    // A dynamic_cast of a null pointer gives null, so rows without parameters are skipped here
    // together with rows of other parameter types.
    if (!whole && !fraction) continue;
    auto debuff = BloodPathDebuffFactory::Create(row.debuffType);
    debuff->Setup(&row);
    const auto mods = debuff->GetStatMods();
    if (mods.empty()) continue;  // a rule that acts when the level begins
    // Compares the table's number with what the rule returns. A rule that kept a fixed number of
    // its own would fail as soon as the table held a different one.
    EXPECT_FLOAT_EQ(mods[0].value, whole ? static_cast<float>(whole->value) : fraction->value)
        << ember::EnumName(row.debuffType);
  }
  // The allowed types are listed by hand, so a new reward type in the table fails here until the
  // list is extended.
  for (EResourceType type : tables.GamePlayConfig()->bloodPathResourceRewards)
    EXPECT_TRUE(type == EResourceType::Gold || type == EResourceType::Exp || type == EResourceType::Compass)
        << ember::EnumName(type);
}

}  // namespace
}  // namespace emberwall
