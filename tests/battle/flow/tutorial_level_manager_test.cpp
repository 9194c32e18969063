/*
 * Drives the tutorial level through its two possible endings on a flow fixture. A
 * TutorialCompleted event, not an enemy count, brings the win, which in one go marks the tutorial,
 * pays the scrolls and saves. A loss is turned down with an exception. The order matters: the
 * sub-chapter and the Tutorial mode are set first, then the level is made and initialised, and the
 * event posted after that.
 */
#include "battle/flow/tutorial_level_manager.h"

#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "config/game_resource.h"
#include "foundation/event_dispatcher.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

class TutorialLevelManagerTest : public ::testing::Test {
 protected:
  // Both marks are cleared first, so a mark found true later was set by this level's end. The
  // reference stays owned by the flow fixture.
  TutorialLevelManager& Start(int chapter, int subChapter) {
    flow.Data().TutorialData->isCompletedGamePlayTutorial1.Set(false);
    flow.Data().TutorialData->isCompletedGamePlayTutorial2.Set(false);
    flow.Campaign().SelectSubChapter(chapter, subChapter);
    flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::Tutorial);
    TutorialLevelManager& level = flow.MakeLevel<TutorialLevelManager>();
    level.Init();
    return level;
  }
  FlowFixture flow;
};

TEST_F(TutorialLevelManagerTest, TheTutorialsEndAsAWinThatMarksItDonePaysItsRewardsAndFinishesTheSubChapter) {
  TutorialLevelManager& level = Start(0, 1);
  level.SpawnEnemyWave(3);
  EXPECT_EQ(level.CurrentWave(), 3) << "the steps may spawn the waves in any order";
  // Saves and scrolls are read after the wave and just before the event, so the differences below
  // belong to the ending alone.
  const int saves = flow.Saves();
  const BigNumber scrolls = UserResource::GetResource(EResourceType::Scroll)->GetAmount();
  EventDispatcher::Instance().PostEvent(EventID::TutorialCompleted);
  // The second post must change nothing: one more save and ten more scrolls are expected, not two
  // and twenty.
  EventDispatcher::Instance().PostEvent(EventID::TutorialCompleted);
  flow.Run(0.1);
  EXPECT_EQ(level.LevelStatus(), ELevelStatus::Win);
  EXPECT_TRUE(flow.Data().TutorialData->isCompletedGamePlayTutorial1.Value());
  EXPECT_FALSE(flow.Data().TutorialData->isCompletedGamePlayTutorial2.Value());
  const LevelResult& result = level.GetLevelResult();
  ASSERT_TRUE(result.rewards);
  ASSERT_EQ(result.rewards->size(), 1u);
  EXPECT_TRUE(result.rewards->front()->IsType(EResourceType::Scroll));
  EXPECT_EQ(result.maxWave, 3);
  EXPECT_EQ(flow.Saves(), saves + 1) << "the win is saved once";
  // The pay is in that save with the tutorial's mark: a game that ends on the win screen has been paid, as
  // the tutorial never comes again. The screen's button then pays nothing more.
  EXPECT_EQ(UserResource::GetResource(EResourceType::Scroll)->GetAmount(), scrolls + BigNumber(10));
  EXPECT_FALSE(level.GrantUnpaidRewards(*result.rewards));
  EXPECT_EQ(UserResource::GetResource(EResourceType::Scroll)->GetAmount(), scrolls + BigNumber(10));
}

TEST_F(TutorialLevelManagerTest, ALossIsRefusedAndLeavesTheLevelRunning) {
  TutorialLevelManager& level = Start(0, 1);
  EXPECT_THROW(level.EndLevel(ELevelStatus::Lose), std::out_of_range);
  EXPECT_FALSE(level.IsEndgame());
  // The level gets a further run after the refusal, so a loss that was merely put off would show
  // here too.
  flow.Run(0.1);
  EXPECT_FALSE(flow.Data().TutorialData->isCompletedGamePlayTutorial1.Value());
}

}  // namespace
}  // namespace emberwall
