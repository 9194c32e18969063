// The lose screen shows the merged rewards and the waves survived; the rewards reach the wallet once, a
// granted bonus doubles the gold, and the shortcuts to the lobby come in as their features allow.
#include "battle/ui/result/canvas_lose.h"

#include <gtest/gtest.h>

#include "battle/flow/game_manager.h"
#include "battle/ui/result/ui_navigation.h"
#include "player/user_data.h"
#include "player/user_recruit_data.h"
#include "player/user_tutorial_data.h"
#include "presentation/widgets/ui_notification.h"
#include "result_screen_fixture.h"

namespace emberwall {
namespace {

using testing::Res;
using testing::Wallet;

// Each test hands the same sample result to an opened lose screen, lets frames run, and then reads
// the screen, the wallet, the level and the game manager. The constructor wires the lose screen's
// extra parts onto the template before Open() opens the screen from it, so a part added later
// would come after the opening. The sample holds 100 gold, 3 gems and 50 gold over wave 7 of 20.
// Payment goes through the level, which keeps the record of whether the rewards were granted.
struct CanvasLoseTest : testing::ResultScreenFixture<CanvasLose> {
  CanvasLoseTest() {
    made.btnContinueNoX2 = &AddButton(made.GetNode(), "btnContinueNoX2");
    made.navLegion = &AddNavigation("navLegion", ENavigation::Legion);
    made.navRecruit = &AddNavigation("navRecruit", ENavigation::Recruit);
    made.navArtifact = &AddNavigation("navArtifact", ENavigation::Artifact);
    made.navFortress = &AddNavigation("navFortress", ENavigation::Fortress);
    Open(EResourceType::Gem, 3, 7, 20);
  }
  // Builds one shortcut with its own button and a dot node. The dot's "new" mark is a child of
  // that node, so a test can check the two separately.
  UINavigation& AddNavigation(const std::string& name, ENavigation to) {
    ember::Node& node = made.GetNode().AddChild(name);
    UINavigation& navigation = node.AddComponent<UINavigation>();
    navigation.navigation = to;
    navigation.btnNav = &AddButton(node, "btn");
    ember::Node& dot = node.AddChild("noti");
    navigation.noti = &dot.AddComponent<UINotification>();
    navigation.noti->goNew = dot.AddChild("new");
    return navigation;
  }
};

// The two gold rows merge, 100 + 50 = 150, which leaves two cells for three sample rewards. The
// run ended on wave 7, so 7 - 1 = 6 waves count as survived.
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

TEST_F(CanvasLoseTest, TheShortcutsComeInAsTheirFeaturesAllowAndOneOfThemLeavesPayingOnce) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  UserTutorialData& tutorials = *UserDataManager::Ins().GetUserData()->TutorialData;
  // Assigning the whole list drops whatever the filled save had unlocked. The fortress then
  // depends on this one entry, and the artifacts have none.
  tutorials.unlockedFeatures = {EFeatureUnlock::FortressWall};
  screen->SetResult(result);
  EXPECT_FALSE(screen->navLegion->GetNode().ActiveSelf()) << "the shortcuts wait for the reveal";
  Frames(3);
  EXPECT_TRUE(screen->navLegion->GetNode().ActiveSelf());
  EXPECT_TRUE(screen->navRecruit->GetNode().ActiveSelf()) << "recruiting is always open";
  EXPECT_FALSE(screen->navArtifact->GetNode().ActiveSelf()) << "the artifacts are still locked";
  EXPECT_TRUE(screen->navFortress->GetNode().ActiveSelf());

  // Read after the reveal and compared as a difference, because the save may already hold gold.
  const double before = Wallet(EResourceType::Gold);
  // No frame runs between this call and the checks below, so the payment, the chosen destination
  // and the button locks must all be in place when it returns.
  screen->navLegion->SetNavigate();
  EXPECT_EQ(GameManager::Ins().Navigation(), ENavigation::Legion);
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 150);
  EXPECT_FALSE(screen->navFortress->btnNav->IsInteractable()) << "no second way out";
  EXPECT_FALSE(screen->btnContinue->IsInteractable());
}

TEST_F(CanvasLoseTest, TheRecruitShortcutMarksAFreeRecruitAndLeavesForRecruiting) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  UserRecruitData& recruits = *UserDataManager::Ins().GetUserData()->UserRecruitData;
  // With both counts at zero the dot has no reason to show. The second half changes just the free
  // count, so a dot that appears there comes from that one recruit.
  recruits.recruitAdsRemaining = 0;
  recruits.recruitFreeRemaining = 0;
  screen->SetResult(result);
  Frames(3);
  EXPECT_FALSE(screen->navRecruit->noti->GetNode().ActiveSelf()) << "nothing on offer, no dot";

  recruits.recruitFreeRemaining = 1;
  // The same screen takes a result a second time, so SetResult must start the reveal afresh and
  // read the recruit counts again.
  screen->SetResult(result);
  Frames(3);
  ASSERT_TRUE(screen->navRecruit->GetNode().ActiveSelf());
  EXPECT_TRUE(screen->navRecruit->noti->GetNode().ActiveSelf()) << "a free recruit waits";
  EXPECT_TRUE(screen->navRecruit->noti->goNew->ActiveSelf());
  screen->navRecruit->SetNavigate();
  EXPECT_EQ(GameManager::Ins().Navigation(), ENavigation::Recruit) << "the lobby opens recruiting on arrival";
}

// The sample result still says it has waves, 7 of 20, so it is the raid mode that hides the line.
TEST_F(CanvasLoseTest, ARaidHasNoWavesLine) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::BossRaid);
  screen->SetResult(result);
  Frames(1);
  EXPECT_FALSE(screen->txtWave->GetNode().ActiveSelf());
}

// Works on the level without the screen. The first call pays and returns true; the second returns
// false and leaves the wallet alone, so the gain is 150 and not 300.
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
  // The claim changes the shown amounts at once, gold from 150 to 300, while the payment waits.
  // That gap is what the rest of the test uses.
  screen->ClaimBonus();
  EXPECT_DOUBLE_EQ(screen->Rewards()[0]->GetAmount().ToDouble(), 300);
  EXPECT_DOUBLE_EQ(screen->Rewards()[1]->GetAmount().ToDouble(), 3) << "gems stay as they are";
  EXPECT_FALSE(screen->btnContinue->IsInteractable()) << "no second way out";
  screen->GetNode().Destroy();
  // Runs well past the claim, so a payment that outlived the destroyed screen would show up in the
  // wallet.
  Frames(6);
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before);
  EXPECT_FALSE(level.AreRewardsGranted());
}

}  // namespace
}  // namespace emberwall
