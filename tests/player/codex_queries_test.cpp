/*
 * Checks when the codex reports an unclaimed reward, by kind of enemy and by chapter. Records
 * carry an enemy id, and the table gives that id its type and chapter, so the queries take the
 * table as an argument. The test changes records after adding them, and the codex sees it because
 * both share the same objects.
 */
#include <gtest/gtest.h>

#include "config/enemy_codex_global_data_config.h"
#include "player/enemy_codex_data.h"

namespace emberwall {
namespace {

EnemyCodexDataConfig Row(std::string id, EnemyType type) {
  EnemyCodexDataConfig row;
  row.id = std::move(id);
  row.type = type;
  return row;
}

class CodexQueries : public ::testing::Test {
 protected:
  CodexQueries() {
    table.enemyCodexDataConfigs = {Row("goblin", EnemyType::Normal), Row("ogre", EnemyType::Boss),
                                   Row("golem", EnemyType::Golem)};
    EnemyChapterPresentDataConfig first(1);
    first.enemyIds = {"goblin", "golem"};
    table.enemyChapterPresentDataConfigs = {first};
  }
  // Adds a record that is in progress and so has nothing to claim. The counter is read before
  // SetNewCounter moves it on for the next record.
  std::shared_ptr<EnemySlainProgress> Slain(const std::string& id) {
    auto record = std::make_shared<EnemySlainProgress>(codex.idCounter, id, false);
    record->SetStatus(EQuestStatus::InProgress);
    codex.SetNewCounter();
    codex.AddEnemySlainProgress(record);
    return record;
  }

  EnemyCodexGlobalDataConfig table;
  EnemyCodexData codex;
};

TEST_F(CodexQueries, RedDotsByKindAndChapter) {
  EXPECT_FALSE(codex.HasUnClaimedEnemyRewards(table)) << "an empty codex";
  auto ogre = Slain("ogre");
  auto golem = Slain("golem");
  auto stray = Slain("no_row");
  stray->SetStatus(EQuestStatus::Completed);
  EXPECT_FALSE(codex.HasUnClaimedEnemyRewards(table)) << "an id without a codex row is not counted";
  // A first discovery is enough for a reward, although the golem's status is still InProgress.
  // Golems have their own query and do not light the one for enemies.
  golem->SetFirstDiscover(true);
  EXPECT_TRUE(codex.HasUnClaimedGolemRewards(table));
  EXPECT_FALSE(codex.HasUnClaimedEnemyRewards(table));
  ogre->SetStatus(EQuestStatus::Completed);
  EXPECT_TRUE(codex.HasUnClaimedEnemyRewards(table));
  EXPECT_FALSE(codex.HasUnClaimedEnemyRewards(table, 1)) << "the ogre is not in chapter 1";
  // The goblin belongs to chapter 1 too but has no record in the codex, so it is left out.
  EXPECT_EQ(codex.GetEnemyIdsByChapter(table, 1), std::vector<std::string>{"golem"});
  EXPECT_TRUE(codex.GetEnemyIdsByChapter(table, 4).empty());
  EXPECT_EQ(codex.GetGolemSlainProgresses(table), std::vector{golem});
  EXPECT_EQ(codex.GetEnemySlainProgressesByType(table, EnemyType::Boss), std::vector{ogre});

  codex.SetHasUnClaimedRewardFalse();
  EXPECT_FALSE(codex.HasUnClaimedReward());
  EXPECT_TRUE(ogre->IsStatus(EQuestStatus::Claimed));
  // Clearing the rewards turns the completed ogre to Claimed, while the golem loses its discovery
  // reward and keeps its progress.
  EXPECT_TRUE(golem->IsStatus(EQuestStatus::InProgress));
}

}  // namespace
}  // namespace emberwall
