// The lose screen shows the merged rewards and the waves survived; the rewards reach the wallet once, and a
// granted bonus doubles the gold.
#include "battle/ui/result/canvas_lose.h"

#include <gtest/gtest.h>

#include "../run_ui_fixture.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_result.h"
#include "engine/ui/button.h"
#include "player/save_fixture.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {
namespace {

GameResourcePtr Res(EResourceType type, double amount) {
  return std::make_shared<GameResource>(type, BigNumber(amount));
}

double Wallet(EResourceType type) {
  GameResourcePtr held = UserResource::GetResource(type);
  return held ? held->GetAmount().ToDouble() : 0;
}

struct CanvasLoseTest : testing::RunUiFixture {
  testing::UseSmallCampaign campaign;
  CanvasLose* screen = nullptr;
  LevelResult result;

  CanvasLoseTest() {
    UserDataManager::Ins().SetData(testing::EverySectionFilled());
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    CanvasLose& made = AddTemplate<CanvasLose>();
    ember::Node& node = made.GetNode();
    made.tfResourceRewards = &node.AddChild("rewards");
    ember::Node& cell = node.AddChild("cell");
    auto& prefab = cell.AddComponent<UIGameResource>();
    prefab.tfRoot = &cell.AddChild("root");
    prefab.txtAmount = &AddLabel(cell, "amount");
    cell.SetActive(false);
    made.uiGameResourcePrefab = &prefab;
    made.txtWave = &AddLabel(node, "txtWave");
    made.btnBonus = &node.AddChild("btnBonus").AddComponent<ember::ui::Button>();
    made.btnContinue = &node.AddChild("btnContinue").AddComponent<ember::ui::Button>();
    made.btnContinueNoX2 = &node.AddChild("btnContinueNoX2").AddComponent<ember::ui::Button>();
    made.timeDelay = 0.1f;
    made.delayBetweenReward = 0.1f;
    StartManager();
    result.rewards = std::make_shared<GameResourceList>(GameResourceList{
        Res(EResourceType::Gold, 100), Res(EResourceType::Gold, 50), Res(EResourceType::Gem, 3)});
    result.maxWave = 7;
    result.totalWave = 20;
    result.hasWave = true;
    screen = manager->OpenUI<CanvasLose>();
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
