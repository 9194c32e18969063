// The win screen shows the merged rewards and the waves cleared; nothing reaches the wallet before the player
// leaves; the bonus doubles only the mode's bonus resource; quitting on the screen pays what it offers, once.
#include "battle/ui/result/canvas_win.h"

#include <gtest/gtest.h>

#include "../run_ui_fixture.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_result.h"
#include "battle/ui/result/run_rewards_at_quit.h"
#include "battle/ui/result/ui_navigation.h"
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

struct CanvasWinTest : testing::RunUiFixture {
  testing::UseSmallCampaign campaign;
  CanvasWin* screen = nullptr;
  LevelResult result;

  CanvasWinTest() {
    UserDataManager::Ins().SetData(testing::EverySectionFilled());
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    CanvasWin& made = AddTemplate<CanvasWin>();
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
    made.btnContinueTutorial = &node.AddChild("btnContinueTutorial").AddComponent<ember::ui::Button>();
    ember::Node& nav = node.AddChild("navFortress");
    auto& fortress = nav.AddComponent<UINavigation>();
    fortress.btnNav = &nav.AddChild("btn").AddComponent<ember::ui::Button>();
    made.navFortress = &fortress;
    made.timeDelay = 0.1f;
    made.delayBetweenReward = 0.1f;
    StartManager();
    result.rewards = std::make_shared<GameResourceList>(GameResourceList{
        Res(EResourceType::Gold, 100), Res(EResourceType::Potion, 4), Res(EResourceType::Gold, 50)});
    result.maxWave = 10;
    result.totalWave = 10;
    result.hasWave = true;
    screen = manager->OpenUI<CanvasWin>();
  }

  double RewardOf(EResourceType type) const {
    for (const GameResourcePtr& reward : screen->Rewards())
      if (reward->IsType(type)) return reward->GetAmount().ToDouble();
    return 0;
  }
};

TEST_F(CanvasWinTest, ShowsOneRowARewardTypeAndTheWavesClearedAndPaysNothingYet) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  const double before = Wallet(EResourceType::Gold);
  screen->SetResult(result);
  Frames(1);
  ASSERT_EQ(screen->Rewards().size(), 2u);
  EXPECT_DOUBLE_EQ(RewardOf(EResourceType::Gold), 150);
  EXPECT_EQ(screen->RewardCells().size(), 2u);
  EXPECT_EQ(screen->txtWave->Text(), "10/10");
  EXPECT_FALSE(screen->navFortress->GetNode().ActiveSelf()) << "a campaign win has no fortress shortcut";
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before);
  EXPECT_FALSE(level.AreRewardsGranted());
}

TEST_F(CanvasWinTest, TheBonusDoublesTheModesBonusResourceOnly) {
  struct Case {
    EGamePlayMode mode;
    double gold, potion;
  };
  for (Case c : {Case{EGamePlayMode::Campaign, 300, 4}, Case{EGamePlayMode::SpellCasterArchives, 150, 8}}) {
    GameManager::Ins().ChangeGameState(EGameState::GamePlay, c.mode);
    screen->SetResult(result);
    screen->ClaimBonus();
    EXPECT_DOUBLE_EQ(RewardOf(EResourceType::Gold), c.gold) << ember::EnumName(c.mode);
    EXPECT_DOUBLE_EQ(RewardOf(EResourceType::Potion), c.potion) << ember::EnumName(c.mode);
    ASSERT_TRUE(result.rewards);
    EXPECT_DOUBLE_EQ((*result.rewards)[0]->GetAmount().ToDouble(), 100) << "the level's own rows stay";
    EXPECT_FALSE(screen->btnContinue->IsInteractable()) << "no second way out";
  }
}

TEST_F(CanvasWinTest, QuittingOnTheScreenPaysWhatItOffersOnceAndALeftScreenPaysNoMore) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  ASSERT_TRUE(level.TrySetEndLevelStatus(ELevelStatus::Win));
  screen->SetResult(result);
  screen->ClaimBonus();
  const double before = Wallet(EResourceType::Gold);
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 300) << "the doubled gold the screen showed";
  EXPECT_TRUE(level.AreRewardsGranted());
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 300) << "nothing twice";
}

TEST_F(CanvasWinTest, QuittingBeforeTheLevelEndsPaysNothing) {
  screen->SetResult(result);
  const double before = Wallet(EResourceType::Gold);
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before);
  EXPECT_FALSE(level.AreRewardsGranted());
}

}  // namespace
}  // namespace emberwall
