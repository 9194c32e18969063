// The boss raid's level flow on the tests' own raid table (stages 1 and 2, milestones at 20, 50 and 100 %):
// which milestones an attempt pays, the stage's best that it records, and a raid whose week ended under it.
#include "battle/flow/modes/boss_raid_level_manager.h"

#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "config/boss_raid_global_data_config.h"
#include "config/game_resource.h"
#include "config/global_data_config_loader.h"
#include "player/boss_raid_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

class BossRaidLevelTest : public ::testing::Test {
 protected:
  BossRaidData& Save() {
    UserData& data = *UserDataManager::Ins().GetUserData();
    if (!data.BossRaidData) data.BossRaidData = std::make_shared<BossRaidData>();
    return *data.BossRaidData;
  }
  BossRaidLevelManager& Start(int stage) {
    Save().selectedStage = stage;
    flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::BossRaid);
    BossRaidLevelManager& level = flow.MakeLevel<BossRaidLevelManager>();
    level.Init();
    return level;
  }
  // The gold and gems of the rewards, as "gold/gems".
  static std::string Paid(const BossRaidLevelManager& level) {
    double gold = 0, gems = 0;
    for (const auto& reward : level.EndGameRewards()) {
      if (reward->IsType(EResourceType::Gold)) gold += reward->GetAmount().ToDouble();
      if (reward->IsType(EResourceType::Gem)) gems += reward->GetAmount().ToDouble();
    }
    return std::to_string(static_cast<int>(gold)) + "/" + std::to_string(static_cast<int>(gems));
  }
  // One attempt at `stage` that took `percent` of the boss: what it paid.
  std::string Attempt(int stage, int percent) {
    BossRaidLevelManager& level = Start(stage);
    level.DetermineRewards(percent);
    level.SaveBossRaidProgress(percent);
    std::string paid = Paid(level);
    level.CleanUp();
    return paid;
  }
  FlowFixture flow;
};

TEST_F(BossRaidLevelTest, EachMilestonePaysOnceOnTheAttemptThatFirstReachesIt) {
  EXPECT_EQ(Attempt(1, 55), "300/0") << "20 and 50";
  EXPECT_EQ(Attempt(1, 60), "0/0");
  EXPECT_EQ(Attempt(1, 40), "0/0") << "less than the best";
  EXPECT_EQ(Save().GetHighestDamagePercent(1), 60) << "the best stays";
  EXPECT_EQ(Attempt(1, 100), "0/5");
  EXPECT_EQ(Attempt(2, 20), "1000/0") << "stage 1 beaten: stage 2 opens with its own milestones";
}

// The best damage is saved as the raid ends; its milestones used to wait for the result screen, so a game cut
// off there lost them for good.
TEST_F(BossRaidLevelTest, TheEndPaysTheMilestonesWithTheBestItSaves) {
  BossRaidLevelManager& level = Start(1);
  level.EndLevel(ELevelStatus::Win);
  flow.Run(1.5);
  EXPECT_EQ(Save().GetHighestDamagePercent(1), 100);
  EXPECT_EQ(level.SettledDamagePercent(), 100);
  EXPECT_DOUBLE_EQ(level.SettledDamageShare(), 100) << "the unfloored share settles with it";
  EXPECT_EQ(Paid(level), "300/5");
  EXPECT_TRUE(level.AreRewardsGranted()) << "paid before any result screen";
  level.CleanUp();
}

TEST_F(BossRaidLevelTest, ARaidWhoseWeekEndedIsPaidAgainstItsStartAndLeavesTheNewWeekAlone) {
  const BossRaidGlobalDataConfig& table = *GlobalDataConfigLoader::Ins().BossRaidConfig();
  Save().stageSaveData = std::make_shared<BossRaidDifficultySaveData>(2);
  Save().stageSaveData->highestDamagePercent = 30;
  Save().lastWeeklyResetDayIndex = 100;
  BossRaidLevelManager& level = Start(2);
  // Monday comes during the fight: the new week starts at stage 1.
  Save().ResetWeeklyEventData(table);
  Save().lastWeeklyResetDayIndex = 107;
  level.DetermineRewards(60);
  level.SaveBossRaidProgress(60);
  EXPECT_EQ(Paid(level), "2000/0") << "only the 50 % milestone is new to this raid";
  ASSERT_TRUE(Save().stageSaveData);
  EXPECT_EQ(Save().stageSaveData->stage, 1);
  EXPECT_EQ(Save().stageSaveData->highestDamagePercent, 0);
  level.CleanUp();
  EXPECT_EQ(Attempt(1, 25), "100/0") << "the new week's stage 1 pays from the start";
}

}  // namespace
}  // namespace emberwall
