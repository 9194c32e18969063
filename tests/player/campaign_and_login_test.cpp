/*
 * Takes campaign progress through wins, lost runs, crowns and difficulty records on a small table
 * and checks what each step opens or leaves alone, then checks the blood path and the login days.
 * Chapter 1 opens once both tutorial stages, (0,1) and (0,2), are won, so many tests begin with
 * those two wins. The blood path test needs a whole save held by a UserDataManager, because a win
 * reaches the path through that save.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/blood_path_data.h"
#include "player/save_fixture.h"
#include "player/save_time.h"
#include "player/time_out_data.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_data.h"

namespace emberwall {
namespace {

struct CampaignTest : ::testing::Test {
  CampaignTest() { campaign.Initialize(); }
  void Win(int chapter, int sub) { campaign.SetFinishedSubCampaignChapter(chapter, sub); }
  // Declared before the campaign, so the small table is in place before the campaign is built and
  // stays until after it is destroyed.
  testing::UseSmallCampaign layout;
  UserCampaignData campaign;
};

TEST_F(CampaignTest, ANewPlayerStandsAtTheTutorialChapter) {
  ASSERT_EQ(campaign.UserChapterDataList.size(), 1u);
  EXPECT_EQ(campaign.ChapterId->Value(), 0);
  EXPECT_EQ(campaign.SelectedChapter->Value(), 0);
  EXPECT_EQ(campaign.SelectedSubChapter.Value(), 1);
  EXPECT_EQ(campaign.GetSubCampaignChapterData(0, 1)->status, EObjectStatus::Unlocked);
  EXPECT_EQ(campaign.GetSubCampaignChapterData(0, 2)->status, EObjectStatus::Locked);
}

TEST_F(CampaignTest, WinsOpenTheWayAndTheTutorialIsNeverCompleted) {
  Win(0, 1);
  Win(0, 2);
  ASSERT_TRUE(campaign.HasUnlockedChapter(1));
  EXPECT_EQ(campaign.SelectedChapter->Value(), 1);
  EXPECT_EQ(campaign.SelectedSubChapter.Value(), 1);
  // The last tutorial stage stays Unlocked after its win, although that win has opened chapter 1.
  EXPECT_EQ(campaign.GetSubCampaignChapterData(0, 2)->status, EObjectStatus::Unlocked);
  Win(0, 2);  // replaying the tutorial adds no chapter
  EXPECT_EQ(campaign.UserChapterDataList.size(), 2u);

  Win(1, 1);
  Win(1, 2);
  const auto& second = *campaign.GetSubCampaignChapterData(1, 2);
  EXPECT_EQ(second.status, EObjectStatus::Completed);
  ASSERT_EQ(second.campaignWaveRewardProgresses.size(), 4u);
  EXPECT_EQ(second.campaignWaveRewardProgresses[1]->type, ECampaignWaveRewardType::Premium);
  // The win records the premium row too, but it cannot be claimed yet; ChangeToPremiumStatus, used
  // in a later test, makes such rows claimable.
  EXPECT_EQ(second.campaignWaveRewardProgresses[1]->status, ERewardStatus::NotClaimable);
  EXPECT_EQ(campaign.GetSubCampaignChapterData(1, 3)->status, EObjectStatus::Unlocked);
  EXPECT_EQ(campaign.SelectedSubChapter.Value(), 3);
  Win(1, 2);  // a replay changes nothing more
  // A second win must not append the reward rows again, so there are still 4 and not 8.
  EXPECT_EQ(campaign.GetSubCampaignChapterData(1, 2)->campaignWaveRewardProgresses.size(), 4u);
  EXPECT_EQ(campaign.SelectedSubChapter.Value(), 3);

  for (int chapter = 1; chapter <= 3; ++chapter) {
    for (int sub = 1; sub <= 3; ++sub) Win(chapter, sub);
  }
  EXPECT_EQ(campaign.ChapterId->Value(), 3) << "no chapter past the table's last";
  // The sum is 8, one less than the nine stages of chapters 1 to 3. It equals the stages before
  // the highest one, (3,3): three, three and two, with the tutorial left out.
  EXPECT_EQ(campaign.GetNumberOfClearedSubChapters(), 3 + 9 - 4);
  EXPECT_EQ(campaign.GetHighestChapterAndSubChapter(), std::make_pair(3, 3));
}

// The game's own save: a campaign win opens the same sub-chapter of the blood path, and only the save's own
// campaign section does.
TEST(CampaignAndBloodPath, AFirstClearOpensTheSameBloodPathStage) {
  testing::UseSmallCampaign layout;
  const CampaignChapterGlobalDataConfig table = testing::SmallCampaignTable();
  ember::Engine engine;
  auto& manager = engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
  // The writer does nothing, so the wins below leave no save file behind.
  manager.SetFileWriterForTesting([](const std::string&, std::string_view) {});
  auto data = std::make_shared<UserData>();
  data->Initialize();
  data->BloodPathData = std::make_shared<BloodPathData>();
  data->BloodPathData->Initialize(table);
  manager.SetData(data);
  auto& campaign = *data->CampaignData;
  const BloodPathData& path = *data->BloodPathData;
  // Looks the stage up anew at each call, so one lambda shows the state before and after a win.
  auto open = [&](int chapter, int sub) { return path.GetBloodPathSubChapterData(chapter, sub)->isUnlocked; };

  campaign.SetFinishedSubCampaignChapter(0, 1);
  campaign.SetFinishedSubCampaignChapter(0, 2);
  EXPECT_FALSE(path.HasAvailableSubChapter()) << "the tutorial opens nothing on the blood path";
  campaign.SetFinishedSubCampaignChapter(1, 1);
  EXPECT_TRUE(open(1, 1));
  EXPECT_FALSE(open(1, 2));
  // This section wins the same stages and one more, (1,2), but it belongs to no save, so the path
  // of the save must stay as it was.
  UserCampaignData other;
  other.Initialize();
  for (int sub : {1, 2}) other.SetFinishedSubCampaignChapter(0, sub);
  for (int sub : {1, 2}) other.SetFinishedSubCampaignChapter(1, sub);
  EXPECT_FALSE(open(1, 2)) << "a campaign section that is not the save's opens nothing in it";

  campaign.SetFinishedSubCampaignChapter(1, 2);
  campaign.SetFinishedSubCampaignChapter(1, 3);  // a chapter's last sub-chapter opens too
  EXPECT_TRUE(open(1, 2));
  EXPECT_TRUE(open(1, 3));
  EXPECT_FALSE(open(2, 1));
  // Pending writes are waited for before the engine destroys the manager that started them.
  manager.WaitForWrites();
  engine.DestroyAll();
}

TEST_F(CampaignTest, OnlyRewardedWavesKeepTheRewardBadgeOn) {
  Win(0, 1);
  Win(0, 2);
  campaign.SetPassedSubCampaignChapterWave(1, 1, 3);  // a lost run at wave 3: no reward row
  auto& sub = *campaign.GetSubCampaignChapterData(1, 1);
  EXPECT_EQ(sub.bestWave, 3);
  EXPECT_EQ(sub.campaignWaveRewardProgresses.size(), 2u);
  EXPECT_FALSE(campaign.HasUnClaimedCampaignReward()) << "no screen can claim wave 3";
  // Wave 0 means that no wave was passed, and it adds no rows.
  campaign.SetPassedSubCampaignChapterWave(1, 1, 0);
  EXPECT_EQ(sub.campaignWaveRewardProgresses.size(), 2u);
  campaign.SetPassedSubCampaignChapterWave(1, 1, 5);
  EXPECT_EQ(sub.bestWave, 5);
  EXPECT_TRUE(campaign.HasUnClaimedCampaignReward());
  // Wave 5 is a rewarded wave, so its normal reward can be claimed at once. The premium one
  // follows only after the change of status below.
  ASSERT_EQ(sub.GetAllUnclaimedWaveRewards(1, ECampaignWaveRewardType::Normal).size(), 1u);
  sub.ChangeToPremiumStatus();
  EXPECT_TRUE(sub.HasUnClaimedCampaignWavePremiumReward(1));
}

TEST_F(CampaignTest, CrownsOnceWonStayWonAndCountOnce) {
  Win(0, 1);
  Win(0, 2);
  auto& sub = *campaign.GetSubCampaignChapterData(1, 1);
  sub.SetLastPlayCrowns({true, false, true});
  // A run without crowns takes none away: the first and third stay won, which makes the total 2.
  sub.SetLastPlayCrowns({false, false, false});
  EXPECT_EQ(campaign.GetTotalCrowns(), 2);
  EXPECT_TRUE(campaign.HasUnClaimedCrownReward());
  // The claimed number now equals the total of 2, so nothing is left to claim.
  campaign.SetClaimedCrowns(2);
  EXPECT_FALSE(campaign.HasUnClaimedCrownReward());
}

TEST_F(CampaignTest, ProgressQueriesAndNumbering) {
  for (auto [c, s] : {std::pair{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}) Win(c, s);
  // The last win was (2,2), so (2,3) is open but not yet won. HasReachChapter below counts it as
  // reached all the same.
  EXPECT_EQ(campaign.GetLatestUnlockedProgress(), std::make_pair(2, 3));
  EXPECT_EQ(campaign.GetNumberOfClearedSubChapters(), 5);
  EXPECT_TRUE(campaign.HasReachChapter(2, 3));
  EXPECT_FALSE(campaign.HasReachChapter(3, 1));
  // Ids run from 1 through chapters of three stages, without the tutorial. For 5, (5 - 1) / 3 + 1
  // gives chapter 2 and (5 - 1) % 3 + 1 gives stage 2.
  EXPECT_EQ(UserCampaignData::GetChapterAndSubFromId(5), std::make_pair(2, 2));
  EXPECT_EQ(UserCampaignData::GetChapterAndSubFromId(0), std::make_pair(0, 0));
  campaign.IncreaseLoseCount(2, 3);
  campaign.IncreaseLoseStreak(2, 3);
  EXPECT_EQ(campaign.GetLoseCount(2, 3), 1);
  campaign.ResetLoseStreak(2, 3);
  EXPECT_EQ(campaign.GetSubCampaignChapterData(2, 3)->loseStreak, 0);
  EXPECT_EQ(campaign.GetCurrentUnlockedWave(), 1);
}

TEST_F(CampaignTest, DifficultyRecordsOpenTheNextUpToExtreme) {
  campaign.SetFinishedCampaignDifficulty(EDifficulty::Normal);
  EXPECT_TRUE(campaign.UserCampaignDifficultDataList.empty()) << "no record, nothing to finish";
  auto normal = std::make_shared<UserCampaignDifficultData>();
  normal->Initialize(EDifficulty::Normal);
  campaign.UserCampaignDifficultDataList.push_back(normal);
  campaign.SetPassedCampaignWave(EDifficulty::Normal, 4);
  // Passing the same wave twice records it once.
  campaign.SetPassedCampaignWave(EDifficulty::Normal, 4);
  EXPECT_EQ(normal->PassedCampaignWaves, (std::vector<int>{4}));
  // Finishing Normal adds the record for Hard, and finishing Hard the one for Extreme. Extreme is
  // the last, so finishing it adds no fourth record.
  campaign.SetFinishedCampaignDifficulty(EDifficulty::Normal);
  campaign.SetFinishedCampaignDifficulty(EDifficulty::Hard);
  campaign.SetFinishedCampaignDifficulty(EDifficulty::Extreme);
  ASSERT_EQ(campaign.UserCampaignDifficultDataList.size(), 3u);
  EXPECT_TRUE(campaign.GetUserCampaignDifficultData(EDifficulty::Extreme)->IsFinished);
  // 5 is 101 in binary, so of the three orbs the first and the third are set.
  EXPECT_EQ(UserSubChapterData::GetOrbArrayFromMask(5, 3), (std::vector<bool>{true, false, true}));
}

TEST(LoginDays, EachUtcDayOnceAndNothingWhenTheClockGoesBack) {
  UserLoginData login;
  EXPECT_TRUE(login.RegisterLoginTodayUtc(TimeManagerUTC::FromDayIndexUtc(100)));
  // A day has 86,400 seconds, so 80,000 seconds after its start it is still day 100 and the login
  // does not count again.
  EXPECT_FALSE(login.RegisterLoginTodayUtc(AddSeconds(TimeManagerUTC::FromDayIndexUtc(100), 80'000)));
  EXPECT_FALSE(login.RegisterLoginTodayUtc(TimeManagerUTC::FromDayIndexUtc(99)));
  EXPECT_TRUE(login.RegisterLoginTodayUtc(TimeManagerUTC::FromDayIndexUtc(102)));
  EXPECT_EQ(login.firstLoginDayIndex, 100);
  // Counts the days logged in, 100 and 102, not the span between them; day 101 was skipped.
  EXPECT_EQ(login.GetTotalLoginDays(), 2);
  EXPECT_TRUE(login.HasLoggedInUtc(AddSeconds(TimeManagerUTC::FromDayIndexUtc(102), 5)));
  EXPECT_FALSE(login.HasLoggedInUtc(TimeManagerUTC::FromDayIndexUtc(101)));

  TimeOutData time_out;
  EXPECT_EQ(time_out.GetLastLoginUtc().ticks, 0) << "never ran before";
  time_out.SetLastLoginUtc(TimeManagerUTC::FromDayIndexUtc(102));
  EXPECT_EQ(time_out.GetLastLoginUtc(), TimeManagerUTC::FromDayIndexUtc(102));
}

}  // namespace
}  // namespace emberwall
