/*
 * Checks purchases, passes, season progress, privileges and activity counts, many of them bound to
 * UTC day indexes. The purchase sections take the day as an argument and need no clock; the
 * activity section reads the current day itself, so its fixture drives a manual one. A timed
 * package, login pass or privilege includes its first and last day. Renewing it in time extends
 * the end, and renewing it late counts from the new day.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/relay_pack_data.h"
#include "player/save_time.h"
#include "player/user_activity_data.h"
#include "player/user_battle_pass_data.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_event_package_data.h"
#include "player/user_login_pass_data.h"
#include "player/user_privilege_pack_data.h"

namespace emberwall {
namespace {

TEST(EventPackages, TimedWindowsFollowOnAndPermanentOnesAreNotBoughtTwice) {
  UserEventPackageData packages;
  // The first day counts, so 7 days from day 100 end on 100 + 7 - 1 = 106.
  EXPECT_TRUE(packages.TryActivatePackage("week", 7, 100));
  EXPECT_EQ(packages.GetActivation("week")->expireDayIndex, 106);
  // Day 103 is inside the window, so 7 days are added to its end, 106 + 7 = 113, and the
  // activation day moves to 103.
  EXPECT_TRUE(packages.TryActivatePackage("week", 7, 103));
  EXPECT_EQ(packages.GetActivation("week")->expireDayIndex, 113) << "the second week follows the first";
  EXPECT_EQ(packages.GetActivation("week")->activatedDayIndex, 103);
  EXPECT_TRUE(packages.TryActivatePackage("week", 7, 120));
  EXPECT_EQ(packages.GetActivation("week")->activatedDayIndex, 120);
  EXPECT_EQ(packages.GetActivation("week")->expireDayIndex, 126);

  // The timed window still covers day 121, and a permanent purchase is refused until it has ended.
  // From 127 it goes through, and an end day of -1 stands for no end.
  EXPECT_FALSE(packages.TryActivatePackage("week", -1, 121)) << "permanent while active";
  EXPECT_TRUE(packages.TryActivatePackage("week", -1, 127));
  EXPECT_EQ(packages.GetActivation("week")->expireDayIndex, -1);
  EXPECT_TRUE(packages.IsPackageActive("week", 5000));
  EXPECT_FALSE(packages.TryActivatePackage("", 7, 100));
  EXPECT_FALSE(packages.TryActivatePackage("other", 0, 100));
  EXPECT_FALSE(packages.IsPackageActive("other", 100));
}

TEST(LoginPasses, ActivationKeepsOrResetsClaimsAsAsked) {
  struct Case {
    int day;
    bool reset;
    int activated, expire;
    std::vector<int> claims;
  };
  // Each case starts with 30 days from day 10, ending on 39. Day 20 extends that to 39 + 30 = 69,
  // while day 50 comes after the end and gives 50 + 30 - 1 = 79. Without the reset, the old start
  // day stays along with the claims.
  const Case cases[] = {
      {20, true, 10, 69, {1, 2}},   // still active: start day and claims kept
      {50, true, 50, 79, {}},       // expired: a fresh start
      {50, false, 10, 79, {1, 2}},  // one-time passes never offer a claim twice
  };
  for (const Case& c : cases) {
    UserLoginPass pass;
    pass.id = "p";
    pass.Activate(10, 30, true);
    pass.TryMarkClaimedUntilPeriod(2, nullptr);
    pass.Activate(c.day, 30, c.reset);
    EXPECT_EQ(pass.activatedDayIndex, c.activated) << c.day << c.reset;
    EXPECT_EQ(pass.expireDayIndex, c.expire) << c.day << c.reset;
    EXPECT_EQ(pass.claimedDays, c.claims) << c.day << c.reset;
  }
  UserLoginPass permanent;
  EXPECT_TRUE(permanent.CanActivate(0, 5));
  permanent.Activate(3, -1, true);
  EXPECT_FALSE(permanent.CanActivate(0, 30));
  EXPECT_FALSE(permanent.CanActivate(0, -1));
}

TEST(LoginPasses, MarkingUpToAPeriodReportsOnlyTheNewOnes) {
  UserLoginPass pass;
  pass.MarkClaimedPeriod(2);
  // The 99 shows that the list is cleared before it is filled. Period 2 is already claimed, so
  // marking up to 3 reports 1 and 3.
  std::vector<int> newly{99};
  EXPECT_TRUE(pass.TryMarkClaimedUntilPeriod(3, &newly));
  EXPECT_EQ(newly, (std::vector<int>{1, 3}));
  EXPECT_FALSE(pass.TryMarkClaimedUntilPeriod(3, &newly));
  EXPECT_TRUE(newly.empty());
  EXPECT_FALSE(pass.MarkClaimedPeriod(0));
  UserLoginPassData passes;
  EXPECT_EQ(passes.GetOrCreatePass("a"), passes.GetOrCreatePass("a"));
  EXPECT_FALSE(passes.GetOrCreatePass(""));
}

TEST(BattlePass, ANewSeasonStartsFromNothingAndTheSameOneKeepsProgress) {
  UserBattlePassData season;
  EXPECT_TRUE(season.IsTrackUnlocked("battle_pass_free")) << "even for an empty record";
  season.EnsureSeason("s1", 100, 28);
  season.AddExp(300);
  season.UnlockTrack("gold");
  season.GetTrack("gold")->TryMarkClaimedLevel(2);
  season.EnsureSeason("s1", 110, 28);
  EXPECT_EQ(season.exp, 300);
  EXPECT_TRUE(season.IsTrackUnlocked("gold"));

  // A different id clears the season even though the old one, days 100 through 127, had not ended:
  // the gold track goes and the free track alone is left.
  season.EnsureSeason("s2", 110, 0);
  EXPECT_EQ(season.exp, 0);
  EXPECT_FALSE(season.GetTrack("gold"));
  ASSERT_EQ(season.tracks.size(), 1u);
  EXPECT_TRUE(season.tracks[0]->unlocked);
  EXPECT_EQ(season.expireDayIndex, 110) << "a 0-day season lasts one day";
  EXPECT_TRUE(season.IsExpired(111));
  season.EnsureSeason("s2", 111, -1);
  EXPECT_EQ(season.activatedDayIndex, 111) << "an expired season restarts, even under its id";
  EXPECT_EQ(season.GetRemainingTicks(DateTime::UtcNow()), 0);
}

TEST(BattlePass, OlderPassRecordsFoldIntoTheSeason) {
  // The two old records overlap. The season takes its id and days from A, and its exp is B's 90,
  // not the sum 130. Each record becomes a track; B, with a start day of -1, arrives locked, and
  // its claimed level 0 is dropped.
  auto read = UserDataCompatibility::DeserializeWithResult(
      R"({"Version":1,"BattlePassData":{"passes":[)"
      R"({"id":"A","activatedDayIndex":5,"expireDayIndex":30,"exp":40,"claimedLevels":[1,2]},)"
      R"({"id":"B","activatedDayIndex":-1,"expireDayIndex":10,"exp":90,"claimedLevels":[0,3]}]}})",
      "userdata.json");
  read.Data->EnsureRuntimeData();
  const UserBattlePassData& season = *read.Data->BattlePassData;
  EXPECT_EQ(season.seasonId, "A");
  EXPECT_EQ(season.activatedDayIndex, 5);
  EXPECT_EQ(season.expireDayIndex, 30);
  EXPECT_EQ(season.exp, 90);
  EXPECT_TRUE(season.passes.empty());
  ASSERT_TRUE(season.GetTrack("A") && season.GetTrack("B"));
  EXPECT_TRUE(season.GetTrack("A")->unlocked);
  EXPECT_EQ(season.GetTrack("A")->claimedLevels, (std::vector<int>{1, 2}));
  EXPECT_FALSE(season.GetTrack("B")->unlocked);
  EXPECT_EQ(season.GetTrack("B")->claimedLevels, (std::vector<int>{3}));
  EXPECT_TRUE(season.GetTrack("battle_pass_free")->unlocked);
}

TEST(RelayPacks, CountsGoToTheLaterOfTwoRecords) {
  RelayPackData relay;
  // Two records share one id, so the counts show which of them the lookup picks.
  for (const char* id : {"r", "r"}) {
    auto pack = std::make_shared<RelayPack>();
    pack->id = id;
    relay.packs.push_back(pack);
  }
  EXPECT_TRUE(relay.MarkClaimed("r"));
  EXPECT_EQ(relay.packs[0]->claimCount, 0);
  EXPECT_EQ(relay.packs[1]->claimCount, 1);
  EXPECT_TRUE(relay.MarkClaimed("new"));
  EXPECT_EQ(relay.GetClaimCount("new"), 1);
  EXPECT_EQ(relay.GetClaimCount("none"), 0);
  EXPECT_FALSE(relay.MarkClaimed(""));
}

TEST(PrivilegePacks, WindowsAndBonuses) {
  UserPrivilegePackData privileges;
  // 30 days from 200 end on 229. The renewal on 210 comes within them and moves the end to 229 +
  // 30 = 259.
  EXPECT_TRUE(privileges.Activate("MaxEnergy", 200, 30));
  EXPECT_TRUE(privileges.IsActive("MaxEnergy", 229));
  EXPECT_FALSE(privileges.IsActive("MaxEnergy", 230));
  EXPECT_EQ(privileges.GetMaxEnergyBonus(229), 20);
  EXPECT_EQ(privileges.GetMaxEnergyBonus(230), 0);
  privileges.Activate("MaxEnergy", 210, 30);
  EXPECT_TRUE(privileges.IsActive("MaxEnergy", 259));

  EXPECT_TRUE(privileges.Activate("RemoveAds", 5, -1));
  EXPECT_FALSE(privileges.CanActivate("RemoveAds", 6, -1));
  EXPECT_FALSE(privileges.Activate("RemoveAds", 6, -1));
  EXPECT_TRUE(privileges.IsRemoveAdsActive(100'000));

  privileges.Activate("ReconRewardBonus", 10, 3);  // through day 12
  EXPECT_EQ(privileges.GetReconRewardBonusPercent(12), 20.0f);
  EXPECT_EQ(privileges.GetReconRewardBonusPercent(13), 0.0f);
  privileges.Activate("ReconRewardBonus", 14, 2);
  EXPECT_EQ(privileges.GetPack("ReconRewardBonus")->activatedDayIndex, 14)
      << "an ended privilege starts today";
  EXPECT_EQ(privileges.GetQuickReconAmountBonus(14), 0);
  EXPECT_FALSE(privileges.Activate("", 1, 1));
  // A zero duration is refused here, unlike a 0-day season, which lasts one day.
  EXPECT_FALSE(privileges.Activate("MaxEnergy", 1, 0));
}

struct ActivityTest : ::testing::Test {
  void OnDay(int day) { clock->Set(TimeManagerUTC::FromDayIndexUtc(day).ticks + 1000); }
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>();
  ember::Engine engine{{.seed = 1, .utc = clock}};
};

TEST_F(ActivityTest, DaysSumAndOldOnesFallAway) {
  UserActivityData activity;
  OnDay(1000);
  activity.AddRecruitCount(5);
  OnDay(1001);
  activity.AddRecruitCount(3);
  activity.AddArtifactGachaCount(0);
  // Today counts as the first of the last days, so 1 covers day 1001 alone and 2 adds the 5 of day
  // 1000.
  EXPECT_EQ(activity.GetRecruitCountInLastDays(1), 3);
  EXPECT_EQ(activity.GetRecruitCountInLastDays(2), 8);
  EXPECT_EQ(activity.GetTotalRecruitCount(), 8);
  EXPECT_EQ(activity.GetArtifactGachaCount(), 0);
  OnDay(1060);
  activity.EnsureCurrentDay();
  EXPECT_FALSE(std::any_of(activity.dailyActivities.begin(), activity.dailyActivities.end(),
                           [](const auto& d) { return d->dayIndex == 1000; }));
  // Sixty days back from 1060 reach 1001, so its 3 recruits remain while day 1000 is dropped. The
  // total does not depend on the days still listed and stays at 8.
  EXPECT_EQ(activity.GetRecruitCountInLastDays(60), 3);
  EXPECT_EQ(activity.GetTotalRecruitCount(), 8);
  activity.AddRecruitCount(4);
  OnDay(1059);  // the clock set back: the later day stays and still counts
  activity.EnsureCurrentDay();
  EXPECT_EQ(activity.GetRecruitCountInLastDays(1), 4);
  // The window of 59 days starts at 1001 and takes in its 3, plus the 4 stored under the later day
  // 1060.
  EXPECT_EQ(activity.GetRecruitCountInLastDays(59), 7);
}

TEST_F(ActivityTest, TheCurrentWeekRunsMondayToSunday) {
  UserActivityData activity;
  OnDay(19'967);  // a Sunday
  activity.AddArtifactGachaCount(10);
  OnDay(19'968);  // the Monday after
  activity.AddArtifactGachaCount(2);
  EXPECT_EQ(activity.GetArtifactGachaCountInCurrentUtcWeek(), 2);
  EXPECT_EQ(activity.GetTotalArtifactGachaCount(), 12);
}

}  // namespace
}  // namespace emberwall
