/*
 * Checks what a run's result records and what it passes on to the player's data. The small setters
 * fill the result's own counts, while SetResult also updates the saved records: the best tower
 * floor in its short form, and wins, losses, losing streak and crowns in its long form. The long
 * form is given no mode, so the campaign tests set the game's mode and start a level before
 * calling it. All of them share the player data of one fixture, so each case first resets what it
 * is going to compare.
 */
#include "battle/flow/level_result.h"

#include <gtest/gtest.h>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/flow_fixture.h"
#include "lobby/quests/quest_fixture.h"
#include "player/infinity_tower_data.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

class LevelResultTest : public ::testing::Test {
 protected:
  FlowFixture flow;
  LevelResult result;
};

TEST_F(LevelResultTest, NothingIsRecordedDuringTheFirstTutorialButMerges) {
  // With this flag off the four setters below must leave their counts empty; only the merge is
  // counted.
  flow.Data().TutorialData->isCompletedGamePlayTutorial1.Set(false);
  result.SetEnemySlain("grunt", 3);
  result.SetSummonLegion(HeroTier::Rare, 1);
  result.SetGainCard(HeroTier::Epic, 1);
  result.SetWinLucky(HeroTier::Legend, 1);
  result.SetMergedHero();
  EXPECT_TRUE(result.enemySlainDict.empty());
  EXPECT_TRUE(result.summonLegionDict.empty());
  EXPECT_TRUE(result.gainCardDict.empty());
  EXPECT_TRUE(result.winLuckyDict.empty());
  EXPECT_EQ(result.mergedHero, 1);

  flow.Data().TutorialData->isCompletedGamePlayTutorial1.Set(true);
  result.SetEnemySlain("grunt", 0);
  result.SetEnemySlain("grunt", 1);
  // The 3 kills from the tutorial were not kept and the zero adds nothing, so the count is 1 and
  // not 4.
  EXPECT_EQ(result.enemySlainDict.at("grunt"), 1);
}

TEST_F(LevelResultTest, ATowerRunKeepsTheBetterOfItsFloorAndTheRecord) {
  InfinityTowerData& tower = *flow.Data().InfinityTowerData;
  tower.SetBestFloor(9);
  // The short form takes the rewards and the floor reached. Floor 4 is below the record of 9 and
  // changes nothing; floor 12 replaces it.
  result.SetResult(std::make_shared<GameResourceList>(), 4);
  EXPECT_EQ(tower.bestFloor, 9) << "a worse run must not erase the record";
  result.SetResult(std::make_shared<GameResourceList>(), 12);
  EXPECT_EQ(tower.bestFloor, 12);
}

TEST_F(LevelResultTest, TheRewardsListIsSharedSoLaterRewardsShow) {
  auto rewards = std::make_shared<GameResourceList>();
  result.SetResult(ELevelStatus::Win, rewards, 5, 10, true);
  // The reward is added after SetResult, so it shows in the result only if both hold the same
  // list; a copy would still be empty.
  rewards->push_back(std::make_shared<GameResource>(EResourceType::Gold, BigNumber(10)));
  ASSERT_EQ(result.rewards->size(), 1u);
  EXPECT_EQ(result.maxWave, 5);
  EXPECT_EQ(result.totalWave, 10);
  EXPECT_TRUE(result.hasWave);
}

TEST_F(LevelResultTest, CampaignCountersFollowTheModeAndTheStatus) {
  struct Case {
    EGamePlayMode mode;
    ELevelStatus status;
    int wins, losses, streak;
  };
  // Each case gives the expected wins, losses and streak. The streak stands at 1 beforehand: a
  // campaign win clears it, a campaign loss makes it 2, and a crown mission run leaves it and both
  // counters as they were.
  for (Case c : {Case{EGamePlayMode::Campaign, ELevelStatus::Win, 1, 0, 0},
                 Case{EGamePlayMode::Campaign, ELevelStatus::Lose, 0, 1, 2},
                 Case{EGamePlayMode::Crowmission, ELevelStatus::Win, 0, 0, 1},
                 Case{EGamePlayMode::Crowmission, ELevelStatus::Lose, 0, 0, 1}}) {
    UserCampaignData& campaign = flow.Campaign();
    campaign.WinCount.Set(0);
    campaign.SetFinishedSubCampaignChapter(1, 1);
    campaign.SelectSubChapter(1, 1);  // a finish moves the selection on
    campaign.ResetLoseStreak(1, 1);
    campaign.IncreaseLoseStreak(1, 1);
    // The loss count is not reset between cases, so only its change is compared.
    int losses_before = campaign.GetLoseCount(1, 1);
    flow.Game().ChangeGameState(EGameState::None, c.mode);
    auto& level = flow.MakeLevel<CampaignLevelManager>();
    level.Init();
    LevelResult fresh;
    fresh.SetResult(c.status, std::make_shared<GameResourceList>(), 3, 6, true);
    EXPECT_EQ(campaign.WinCount.Value(), c.wins)
        << ember::EnumName(c.mode) << " " << ember::EnumName(c.status);
    EXPECT_EQ(campaign.GetLoseCount(1, 1) - losses_before, c.losses);
    EXPECT_EQ(campaign.GetSubCampaignChapterData(1, 1)->loseStreak, c.streak);
    // The result lists the stage's three missions after a win in either mode, and none after a
    // loss.
    EXPECT_EQ(fresh.crownMissions.size(), c.status == ELevelStatus::Win ? 3u : 0u);
    // The next case starts a level of its own, so this one is cleaned up first.
    level.CleanUp();
  }
}

// The flow tables' crown missions: clear the stage, one row without its parameters (never met), and no mythic
// hero on the board (met on the empty board here). A first clear earns its crowns as a replay does, and
// every mission met counts for the missions' achievement.
TEST_F(LevelResultTest, AWonRunOfEitherKindEarnsTheCrownsItMet) {
  auto tables = std::make_shared<QuestTables>();
  tables->achievements = {
      {1, EAchievementTarget::CompleteInGameMissions, {{0, 100, nullptr}, {1, 200, nullptr}}}};
  auto host = std::make_shared<TestHost>();
  // The achievement records are made from the same tables the quest manager is bound to, and both
  // are ready before the manager's Init.
  host->achievements.Initialize(tables->AchievementRecordRows(), 0, BigNumber(0));
  QuestManager& quests = flow.Engine().Persistent().AddChild("Quests").AddComponent<QuestManager>();
  quests.Bind(tables, host);
  quests.Init();
  struct Case {
    EGamePlayMode mode;
    ELevelStatus status;
    const char* crowns;
  };
  for (Case c : {Case{EGamePlayMode::Campaign, ELevelStatus::Win, "101"},
                 Case{EGamePlayMode::Campaign, ELevelStatus::Lose, "000"},
                 Case{EGamePlayMode::Crowmission, ELevelStatus::Win, "101"},
                 Case{EGamePlayMode::Crowmission, ELevelStatus::Lose, "000"}}) {
    auto stage = flow.Campaign().GetSubCampaignChapterData(1, 1);
    ASSERT_NE(stage, nullptr);
    // Crowns stay on the stage's record, so without this reset the loss after a win would still
    // read 101.
    for (const auto& crown : stage->subChapterCrownDataList) crown->isCompleted = false;
    flow.Game().ChangeGameState(EGameState::None, c.mode);
    auto& level = flow.MakeLevel<CampaignLevelManager>();
    level.Init();
    LevelResult fresh;
    fresh.SetResult(c.status, std::make_shared<GameResourceList>(), 6, 6, true);
    std::string crowns;
    // Writes one digit for each crown in list order, 1 for a completed one: 101 means the first
    // and third were met and the second was not.
    for (const auto& crown : stage->subChapterCrownDataList) crowns += crown->isCompleted ? '1' : '0';
    EXPECT_EQ(crowns, c.crowns) << ember::EnumName(c.mode) << " " << ember::EnumName(c.status);
    level.CleanUp();
  }
  // Each win meets the first and third missions, the losses add nothing, and the progress runs on
  // over all four cases: 2 + 0 + 2 + 0.
  EXPECT_EQ(host->achievements.achievements[0]->currentProgress, 4) << "two missions met in each of two wins";
}

}  // namespace
}  // namespace emberwall
