// The lose screen shows the merged rewards and the waves survived; the rewards reach the wallet once, and a
// granted bonus doubles the gold.
#include "battle/ui/result/canvas_lose.h"

#include <gtest/gtest.h>

#include "battle/flow/game_manager.h"
#include "result_screen_fixture.h"

namespace emberwall {
namespace {

using testing::Res;
using testing::Wallet;

struct CanvasLoseTest : testing::ResultScreenFixture<CanvasLose> {
  CanvasLoseTest() {
    made.btnContinueNoX2 = &AddButton(made.GetNode(), "btnContinueNoX2");
    Open(EResourceType::Gem, 3, 7, 20);
  }
};

TEST_F(CanvasLoseTest, ShowsTheMergedRewardsAndTheWavesSurvived) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  double before = Wallet(EResourceType::Gold);
  screen->SetResult(result);
  Frames(1);
  ASSERT_EQ(screen->Rewards().size(), 2u);
  EXPECT_DOUBLE_EQ(screen->Rewards()[0]->GetAmount().ToDouble(), 150);
  EXPECT_EQ(screen->RewardCells().size(), 2u);
  EXPECT_EQ(screen->txtWave->Text(), "6/20") << "the wave that was lost does not count";
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before) << "nothing is paid before the player leaves";
}

TEST_F(CanvasLoseTest, ARaidHasNoWavesLine) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::BossRaid);
  screen->SetResult(result);
  Frames(1);
  EXPECT_FALSE(screen->txtWave->GetNode().ActiveSelf());
}

TEST_F(CanvasLoseTest, TheLevelPaysItsRewardsOnceWhicheverWayOutComesFirst) {
  double before = Wallet(EResourceType::Gold);
  GameResourceList rewards{Res(EResourceType::Gold, 150)};
  EXPECT_TRUE(level.GrantUnpaidRewards(rewards));
  EXPECT_FALSE(level.GrantUnpaidRewards(rewards));
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 150);
}

TEST_F(CanvasLoseTest, AGrantedBonusDoublesTheGoldAndAScreenGoneBeforeTheWaitPaysNothing) {
  screen->SetResult(result);
  Frames(0.5);
  double before = Wallet(EResourceType::Gold);
  screen->ClaimBonus();
  EXPECT_DOUBLE_EQ(screen->Rewards()[0]->GetAmount().ToDouble(), 300);
  EXPECT_DOUBLE_EQ(screen->Rewards()[1]->GetAmount().ToDouble(), 3) << "gems stay as they are";
  EXPECT_FALSE(screen->btnContinue->IsInteractable()) << "no second way out";
  screen->GetNode().Destroy();
  Frames(6);
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before);
  EXPECT_FALSE(level.AreRewardsGranted());
}

}  // namespace
}  // namespace emberwall
