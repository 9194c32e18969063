/*
 * Checks a campaign level from its start to its stored result: rewards, hero buffs, wave events,
 * the win or loss, and the stage that enemy growth reads. Start selects the sub-chapter and the
 * mode first, then makes the level and calls Init, because the level takes both from the save and
 * the game manager. Tests then either set the protected counters and status directly or post
 * events and run frames, as some results arrive later. Levels in one test share the save, the game
 * manager and the event dispatcher, so campaign levels are cleaned up before the next one starts.
 */
#include "battle/flow/campaign_level_manager.h"

#include <gtest/gtest.h>

#include <tuple>

#include "battle/flow/flow_fixture.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/blood_path_level_manager.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "config/formulas.h"
#include "player/blood_path_data.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

// A campaign level whose kills and bosses a test sets directly.
class ScoredCampaignLevel : public CampaignLevelManager {
 public:
  // The counters are overwritten, not added to, and no kill events are posted, so a reward test
  // depends on these two numbers and the multiplier alone.
  void Score(int slain, int bosses) {
    enemySlainCount = slain;
    bossSlainCount = bosses;
  }
  void SetMultiplier(float m) { rewardMultiplier = m; }
  void Status(ELevelStatus status) { levelStatus = status; }
  // The listener is registered through the level's own Listen, which ties it to the level's
  // lifetime. It keeps a reference to the caller's counter, so that variable must outlive the
  // subscription.
  void CountBossesInto(int& heard) {
    Listen(EventID::BossSlain, [&heard](const std::any&) { ++heard; });
  }
  DESCRIBE(ScoredCampaignLevel, CampaignLevelManager)
};

class CampaignLevelManagerTest : public ::testing::Test {
 protected:
  // The order matters: a level initialised before the selection or the mode was set would start on
  // the previous ones. The returned reference belongs to a node of the gameplay scene.
  ScoredCampaignLevel& Start(EGamePlayMode mode, int chapter, int sub_chapter) {
    flow.Campaign().SelectSubChapter(chapter, sub_chapter);
    flow.Game().ChangeGameState(EGameState::None, mode);
    ScoredCampaignLevel& level = flow.MakeLevel<ScoredCampaignLevel>();
    level.Init();
    return level;
  }
  // A missing reward gives -1, which keeps "not listed" apart from a listed amount of 0. If a type
  // were listed twice, the first entry would count.
  double Reward(const CampaignLevelManager& level, EResourceType type) {
    for (const auto& reward : level.EndGameRewards())
      if (reward->IsType(type)) return reward->GetAmount().ToDouble();
    return -1;
  }
  FlowFixture flow;
};

TEST_F(CampaignLevelManagerTest, EndRewardsComeFromTheKillsAndTheMultiplier) {
  ScoredCampaignLevel& level = Start(EGamePlayMode::Campaign, 1, 1);
  level.Score(10, 1);
  level.SetMultiplier(2);
  level.DetermineRewards();
  EXPECT_EQ(Reward(level, EResourceType::Gold), 270);
  EXPECT_EQ(Reward(level, EResourceType::Exp), 4);
  EXPECT_EQ(Reward(level, EResourceType::Potion), 26);
  EXPECT_EQ(Reward(level, EResourceType::Compass), 2);
  EXPECT_EQ(Reward(level, EResourceType::BigPotion), -1) << "big potions are for crown missions";
  EXPECT_EQ(Reward(level, EResourceType::Gem), -1) << "a listed type without a rule pays nothing";
  level.CleanUp();

  ScoredCampaignLevel& crown = Start(EGamePlayMode::Crowmission, 1, 1);
  // The score and multiplier match the campaign run above, so the big potions can come from
  // nothing but the mode.
  crown.Score(10, 1);
  crown.SetMultiplier(2);
  crown.DetermineRewards();
  EXPECT_EQ(Reward(crown, EResourceType::BigPotion), 10);
  crown.CleanUp();

  ScoredCampaignLevel& idle = Start(EGamePlayMode::Campaign, 1, 1);
  // Score is not called here, so the rewards are worked out from a new level's untouched counters.
  idle.DetermineRewards();
  EXPECT_TRUE(idle.EndGameRewards().empty()) << "no kills and no boss pay nothing";
}

TEST_F(CampaignLevelManagerTest, TheSubChaptersBuffsAndThenItsDebuffsReachTheHeroBuffsAsTheLevelStarts) {
  Start(EGamePlayMode::Campaign, 1, 1);
  // The order of the table is part of the check: the buff sits at index 0 and the debuff at index
  // 1. The debuff's -10 is already negative and must not be negated again on the way in.
  const HeroBuffManager::BuffTable& buffs = HeroBuffManager::Ins().PermaBuffValues();
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_NE(dynamic_cast<HeroBuffAttackSpeedPercent*>(buffs[0].first.get()), nullptr);
  EXPECT_FLOAT_EQ(buffs[0].second, 20);
  EXPECT_NE(dynamic_cast<HeroBuffCritChancePercent*>(buffs[1].first.get()), nullptr);
  EXPECT_FLOAT_EQ(buffs[1].second, -10) << "a debuff gives its value as it stands";
}

// The waves passed earn their rewards; the waves survived, one more, are what the lobby shows as the best.
TEST_F(CampaignLevelManagerTest, ALossKeepsTheWavesPassedBeforeTheLastTwoAndTheWavesSurvived) {
  struct Case {
    int fought, passed, survived;
  };
  // Passed waves are the wave fought minus 2, survived waves the wave fought minus 1, and neither
  // goes below 0. A loss in wave 6 gives 4 and 5, in wave 2 gives 0 and 1, and in wave 1 gives 0
  // and 0.
  for (Case c : {Case{6, 4, 5}, Case{2, 0, 1}, Case{1, 0, 0}}) {
    const int fought = c.fought;
    const int passed = c.passed;
    ScoredCampaignLevel& level = Start(EGamePlayMode::Campaign, 1, 1);
    level.SetCurrentWave(fought);
    // The three cases write to one save record. Without this reset, the four marks and the best of
    // 5 from the first case could be mistaken for results of the shorter runs.
    flow.Campaign().GetSubCampaignChapterData(1, 1)->campaignWaveRewardProgresses.clear();
    flow.Campaign().GetSubCampaignChapterData(1, 1)->bestWaveSurvived = 0;
    // SetLevelResult works from the status, so it is set by hand in place of posting an end event
    // and waiting.
    level.Status(ELevelStatus::Lose);
    level.SetLevelResult();
    auto record = flow.Campaign().GetSubCampaignChapterData(1, 1);
    ASSERT_NE(record, nullptr);
    int marked = 0;
    // Six is the number of waves in sub-chapter 1-1. The loop counts how many waves are marked,
    // not which ones.
    for (int wave = 1; wave <= 6; ++wave)
      marked += record->GetCampaignWaveRewardProgressById(wave, ECampaignWaveRewardType::Normal) ? 1 : 0;
    record->campaignWaveRewardProgresses.clear();
    EXPECT_EQ(marked, passed) << "lost in wave " << fought;
    EXPECT_EQ(record->bestWaveSurvived, c.survived) << "lost in wave " << fought;
    level.CleanUp();
  }
}

TEST_F(CampaignLevelManagerTest, ASubChapterWithoutWavesFallsBackToTheLatestConfiguredOne) {
  // Chapter 4 is not in the tables at all, and 2-3 is there without waves. The fallback passes
  // over 2-3 and lands on 2-2, whose four waves confirm that its own table was loaded.
  ScoredCampaignLevel& level = Start(EGamePlayMode::Campaign, 4, 3);
  EXPECT_EQ(level.GetCurrentChapterAndSubChapter(), std::pair(2, 2));
  EXPECT_EQ(level.TotalWave(), 4);
  EXPECT_TRUE(CampaignLevelManager::HasConfiguredSubChapter(2, 2));
  EXPECT_FALSE(CampaignLevelManager::HasConfiguredSubChapter(2, 3));
}

TEST_F(CampaignLevelManagerTest, WavesPostTheirEventsAndTheFinalWaveIsFlagged) {
  auto& next = flow.Record(EventID::NextWave);
  auto& survived = flow.Record(EventID::WaveSurvived);
  auto& final_wave = flow.Record(EventID::FinalWave);
  ScoredCampaignLevel& level = Start(EGamePlayMode::Campaign, 1, 2);
  level.Begin();
  flow.Run(0.2);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(std::any_cast<const EnemyWaveDataConfig*>(next[0])->id, 1);
  EXPECT_TRUE(survived.empty()) << "wave 1 follows no survived wave";

  level.SetNextWave();
  // Each step takes both calls, SetNextWave and then NextWave. The survived event for wave 1 is
  // posted as wave 2 starts, and it carries the rewards of the wave just left.
  level.NextWave();
  flow.Run(0.2);
  ASSERT_EQ(survived.size(), 1u);
  // This refers into the recorded post, so it is read before the next wave can add another post to
  // the list.
  const auto& rewards = std::any_cast<const std::vector<InGameResource>&>(survived[0]);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].GetAmount().ToDouble(), 10) << "wave 1's rewards";
  EXPECT_TRUE(final_wave.empty());

  level.SetNextWave();
  level.NextWave();
  // Sub-chapter 1-2 has three waves, and this is the third. The final-wave event is checked
  // without running a frame, so it must be posted within NextWave.
  EXPECT_TRUE(level.IsFinalWave());
  EXPECT_EQ(final_wave.size(), 1u);
  flow.StopRecording();
  level.CleanUp();
}

TEST_F(CampaignLevelManagerTest, TheFirstOfTheEndEventsDecidesTheLevel) {
  ScoredCampaignLevel& level = Start(EGamePlayMode::Campaign, 1, 1);
  // Both events arrive in the same frame. The status is fixed by the first one at once, while the
  // counts in the save are checked after 1.5 s, once the delayed result has been written.
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
  EXPECT_EQ(level.LevelStatus(), ELevelStatus::Lose);
  flow.Run(1.5);
  EXPECT_EQ(flow.Campaign().GetLoseCount(1, 1), 1);
  EXPECT_EQ(flow.Campaign().WinCount.Value(), 0);
  level.CleanUp();
}

TEST_F(CampaignLevelManagerTest, ALevelGoneBeforeItsCleanUpHearsNoMoreEvents) {
  ScoredCampaignLevel& level = Start(EGamePlayMode::Campaign, 1, 1);
  int heard = 0;
  level.CountBossesInto(heard);
  EventDispatcher::Instance().PostEvent(EventID::BossSlain);
  ASSERT_EQ(heard, 1);
  // The node is destroyed without CleanUp, so the listeners must go with the level itself. The
  // short run gives the destruction time to take effect before the events are posted again.
  level.GetNode().Destroy();
  flow.Run(0.1);
  // The next run's summons and bosses find nothing of the old level to write into.
  EventDispatcher::Instance().PostEvent(EventID::BossSlain);
  EventDispatcher::Instance().PostEvent(EventID::SummonHero, std::vector<HeroBase*>{});
  EXPECT_EQ(heard, 1);
}

// Enemy growth reads the stage of the level being played: the campaign's and crown missions' linear stage,
// the blood path's chosen stage while its table has it, else 1.
TEST_F(CampaignLevelManagerTest, ThePowerUpChapterIsTheLinearStageOfTheLevelPlayed) {
  EXPECT_EQ(Formula::GetCurrentPowerUpChapter(), 1) << "no level";
  struct Case {
    EGamePlayMode mode;
    int chapter, sub_chapter, expected;
  };
  // The expected values count three stages to a chapter: 2-1 is 3 + 1 = 4 and 2-2 is 3 + 2 = 5.
  // This is not the number of sub-chapters in the table, as chapter 1 has two here.
  for (const Case& c : {Case{EGamePlayMode::Campaign, 1, 1, 1},
                        {EGamePlayMode::Campaign, 1, 2, 2},
                        {EGamePlayMode::Campaign, 2, 2, 5},
                        {EGamePlayMode::Crowmission, 2, 1, 4}}) {
    ScoredCampaignLevel& level = Start(c.mode, c.chapter, c.sub_chapter);
    EXPECT_EQ(Formula::GetCurrentPowerUpChapter(), c.expected) << c.chapter << "-" << c.sub_chapter;
    level.CleanUp();
  }

  flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::BloodPath);
  flow.MakeLevel<BloodPathLevelManager>();
  BloodPathData& blood_path = *flow.Data().BloodPathData;
  // One level serves all three cases and is never initialised: the formula reads the selection at
  // each call. 1-2 is in the table and gives 2, while 2-1 and 1-3 are not and give 1.
  for (auto [chapter, sub_chapter, expected] : {std::tuple{1, 2, 2}, {2, 1, 1}, {1, 3, 1}}) {
    blood_path.SetSelectedChapter(chapter, sub_chapter);
    EXPECT_EQ(Formula::GetCurrentPowerUpChapter(), expected)
        << "blood path " << chapter << "-" << sub_chapter;
  }

  flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::InfinityTower);
  flow.MakeLevel<InfinityTowerLevelManager>();
  EXPECT_EQ(Formula::GetCurrentPowerUpChapter(), 1) << "the tower";
}

}  // namespace
}  // namespace emberwall
