/*
 * Checks the codex, kill-ladder, stat and boss-offer tables and the names they draw from the
 * string tables. The rows are built in code with repeated, unordered, blank or missing entries, so
 * each expectation shows which order a lookup keeps and what it answers when it finds nothing. The
 * last test fills the string tables first, since the names and mission texts are read from the
 * selected locale.
 */
#include <gtest/gtest.h>

#include "config/boss_slain_reward_global_data_config.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "engine/core/engine.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

EnemyCodexDataConfig Codex(std::string id, EnemyType type) {
  EnemyCodexDataConfig row;
  row.id = std::move(id);
  row.type = type;
  return row;
}

TEST(EnemyTables, CodexListsKeepTheirOrdersAndRepetitions) {
  EnemyCodexGlobalDataConfig codex;
  // The golem is listed twice, one row has a blank id, and the chapter below names a ghost that
  // has no row here.
  codex.enemyCodexDataConfigs = {Codex("golem", EnemyType::Golem), Codex("slime", EnemyType::Normal),
                                 Codex("golem", EnemyType::Golem), Codex("", EnemyType::Normal),
                                 Codex("wyrm-red", EnemyType::Boss)};
  codex.enemyChapterPresentDataConfigs.push_back(EnemyChapterPresentDataConfig(1));
  codex.enemyChapterPresentDataConfigs[0].enemyIds = {"wyrm-red", "slime", "ghost"};

  // Each id comes once, in order of first appearance, and the blank one is left out. The golem
  // list in the next check keeps its repetition.
  EXPECT_EQ(codex.GetAllCodexEnemyIds(), (std::vector<std::string>{"golem", "slime", "wyrm-red"}));
  EXPECT_EQ(codex.GetAllGolemIds().size(), 2u);
  // Here the order and repetitions come from the ids passed in, not from the codex rows, and the
  // ghost drops out.
  EXPECT_EQ(codex.GetAllEnemyIdsWithTypes({EnemyType::Normal, EnemyType::Boss},
                                          {"wyrm-red", "ghost", "slime", "wyrm-red"}),
            (std::vector<std::string>{"wyrm-red", "slime", "wyrm-red"}));
  EXPECT_EQ(codex.GetEnemyIdsWithTypeInChapter(EnemyType::Normal, 1), std::vector<std::string>{"slime"});
  // The chapter names the boss first, yet Normal leads the answer, so the order is not that of the
  // chapter's ids.
  EXPECT_EQ(codex.GetEnemyTypesInChapter(1), (std::vector<EnemyType>{EnemyType::Normal, EnemyType::Boss}));
  EXPECT_EQ(codex.GetEnemyTypeById("ghost"), EnemyType::Normal);
  EXPECT_EQ(codex.enemyCodexDataConfigs[4].TextKey(), "wyrm");
  std::vector<std::string> copy = codex.GetEnemyIdsPresentInChapter(1);
  copy.push_back("more");
  EXPECT_EQ(codex.GetEnemyIdsPresentInChapter(1).size(), 3u);
}

TEST(EnemyTables, LaddersAnswerByStepNumberAndReachedKills) {
  EnemySlainProgressGlobalDataConfig ladders;
  EnemySlainProgressDataConfig ladder;
  ladder.id = "slime";
  // The steps are stored as 0, 2, 1, so that step number, row position and highest step can be
  // told apart.
  for (auto [step, target] : {std::pair{0, 10}, {2, 50}, {1, 25}}) {
    ladder.progressSteps.push_back(
        {step, target, std::make_shared<GameResource>(EResourceType::Gem, step + 1)});
  }
  ladders.enemySlainProgressDataConfigs.push_back(ladder);

  // Step 2 is found by its number and gives 50; the row at position 2 would have given 25.
  EXPECT_EQ(ladders.GetTargetAmount("slime", 2), BigNumber(50));
  EXPECT_EQ(ladders.GetTargetAmount("slime", 7), BigNumber(0));
  // A missing step gives a resource of type None and not a null pointer, so the answer can be
  // dereferenced directly.
  EXPECT_TRUE(ladders.GetProgressReward("slime", 7)->IsType(EResourceType::None));
  EXPECT_TRUE(ladders.IsProgressOnLastStep("slime", 1)) << "the last row's step, not the highest";
  EXPECT_FALSE(ladders.IsProgressOnLastStep("slime", 2));
  EXPECT_TRUE(ladders.GetFirstDiscoverReward("slime")->IsType(EResourceType::None));
  auto below = ladders.GetLastestProgressRewards("slime", BigNumber(9));
  EXPECT_TRUE(below.first.empty());
  // 0 is also the number of a real step, so the empty list is the sign that nothing was reached.
  EXPECT_EQ(below.second, 0);
  // Reaching a target exactly counts: 25 kills cover the targets 10 and 25, and the second value
  // is the step number 1.
  auto reached = ladders.GetLastestProgressRewards("slime", BigNumber(25));
  EXPECT_EQ(reached.first.size(), 2u);
  EXPECT_EQ(reached.second, 1);
}

TEST(EnemyTables, StatsAndBossOffersDefaultWhenMissing) {
  EnemyBasicStatGlobalDataConfig stats;
  EXPECT_EQ(stats.GetEnemyType("nobody"), EnemyType::Normal);
  EnemyBasicStatDataConfig row;
  row.weaknessMask = {ElementType::Fire, ElementType::Ice};
  // The elements are joined as bits, 4 + 256 = 260, and None adds no bit.
  EXPECT_EQ(row.WeaknessMask(), (1 << 2) | (1 << 8));
  EXPECT_EQ(ElementBit(ElementType::None), 0);

  BossSlainRewardGlobalDataConfig offers;
  offers.limitedTimeDuration = -3;
  EXPECT_EQ(offers.LimitedTimeDuration(), 0);
  // Unlike the reward lookups, this one answers null, so callers have to check it.
  EXPECT_EQ(offers.GetBossSlainRewardDataConfigByBossCount(4), nullptr);
}

TEST(EnemyTables, CodexTextsCutTheIdWhileStatNamesUseItWhole) {
  ember::Engine engine;
  StringTables& strings = StringTables::Current();
  // Both the cut and the whole id have a row with different names, so using the wrong key would
  // show.
  strings.LoadTable("EnemyName",
                    "key\ten-US\tja-JP\tvi-VN\tko-KR\n"
                    "wyrm\tWyrm\tワーム\tRong\t비룡\nwyrm-red\tRed Wyrm\t赤ワーム\tRong Do\t붉은 비룡\n",
                    "EnemyName.tsv");
  strings.LoadTable("CrownMission", "key\ten-US\tja-JP\tvi-VN\tko-KR\n2\tKeep {0}%\t{0}%\t{0}%\t{0}%\n",
                    "CrownMission.tsv");
  ASSERT_TRUE(strings.SelectLocale("en-US"));
  EXPECT_EQ(Codex("wyrm-red", EnemyType::Boss).GetName(), "Wyrm");
  EXPECT_EQ(EnemyBasicStatGlobalDataConfig::GetNameById("wyrm-red"), "Red Wyrm");
  EnemyCodexGlobalDataConfig codex;
  EXPECT_EQ(codex.GetEnemyNameById("wyrm-red"), "") << "no codex row, no name";

  CampaignCrownMissionDataConfig mission;
  // The mission's id is the key of its text, and the value 50 of its parameters fills the
  // placeholder.
  mission.id = 2;
  auto params = std::make_shared<FloatValueCampaignCrownMissionParams>();
  params->value = 50;
  mission.missionParams = params;
  EXPECT_EQ(mission.GetDescription(), "Keep 50%");
}

}  // namespace
}  // namespace emberwall
