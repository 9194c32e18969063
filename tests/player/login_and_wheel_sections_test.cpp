/*
 * Drives the daily login record and the wheel's event data against a clock the tests set by hand,
 * then saves each, reads it back and expects the same text.
 */
#include <gtest/gtest.h>

#include "player/section_fixture.h"
#include "player/user_daily_login_data.h"
#include "player/wheel_of_fortune_data.h"

namespace emberwall {
namespace {

using testing::At;

class LoginAndWheel : public testing::SectionTest {};

TEST_F(LoginAndWheel, TheOlderLoginRecordCountsItsStreak) {
  UserDailyLoginData login;
  // 20 is the wait in hours: from 18:00 on the 15th, the next login falls at 14:00 on the 16th.
  // The list gives the progress steps 1, 3 and 7.
  login.Initialize({1, 3, 7}, 20);
  EXPECT_EQ(login.GetDailyLoginStatus(), ERewardStatus::Claimable);
  EXPECT_EQ(login.GetDay(), 1);
  EXPECT_EQ(login.GetLastOnlineTime(), "2025-01-15T18:00:00.0000000Z");
  EXPECT_EQ(login.GetNextLoginTime(), "2025-01-16T14:00:00.0000000Z");
  EXPECT_FALSE(login.IsNewDay());
  SetNow(At(2025, 1, 16, 14, 0, 1));
  EXPECT_TRUE(login.IsNewDay());
  login.strNextLoginTime = "not a time";
  EXPECT_TRUE(login.IsNewDay()) << "a damaged time cannot hold the streak back";

  login.TryClaimDailyLoginReward();
  EXPECT_EQ(login.dailyLoginClaimed.Value(), 1);
  // Day 3 reaches steps 1 and 3 but not 7.
  login.SetDay(3);
  EXPECT_EQ(login.GetDailyLoginStatus(), ERewardStatus::Claimable);
  login.SetDailyLoginProgressReward();
  const auto& steps = login.dailyLoginProgressStepDataList;
  EXPECT_TRUE(steps[0]->IsRewardStatus(ERewardStatus::Claimable));
  EXPECT_TRUE(steps[1]->IsRewardStatus(ERewardStatus::Claimable));
  EXPECT_TRUE(steps[2]->IsRewardStatus(ERewardStatus::NotClaimable));
  // A step is found by its number even while unreached: at day 3, 7 answers true, and 2, which is
  // no step, answers false.
  EXPECT_TRUE(login.HasUnlockedProgress(7));
  EXPECT_FALSE(login.HasUnlockedProgress(2));
  EXPECT_TRUE(login.IsPreviousDay(2));

  std::string text = testing::SaveText(login);
  EXPECT_EQ(testing::Reread<UserDailyLoginData>(text), text);
}

TEST_F(LoginAndWheel, TheWheelsEventEndsAfterItsResetTime) {
  // At 18:00 UTC, a day and a half from today's midnight is noon tomorrow.
  EXPECT_EQ(WheelOfFortuneData::GetEventEndUtcTicksDefault(1.5, true), At(2025, 1, 16, 12));
  // With false the count runs from the current time: 18:00 plus six hours is midnight.
  EXPECT_EQ(WheelOfFortuneData::GetEventEndUtcTicksDefault(0.25, false), At(2025, 1, 16, 0));

  WheelOfFortuneData wheel(2, true);
  EXPECT_EQ(wheel.GetEventEndUtc().ticks, At(2025, 1, 17));
  wheel.SetLevelStage(4);
  wheel.SetExpStage(30);
  wheel.SetCurrentPage(5);
  // An hour past the old end; one day from this day's midnight gives the 18th.
  SetNow(At(2025, 1, 17, 1));
  wheel.Reset(1, true);
  EXPECT_EQ(wheel.LevelStage.Value(), 1);
  EXPECT_EQ(wheel.ExpStage.Value(), 0);
  EXPECT_EQ(wheel.CurrentPageScale.Value(), 5) << "a chosen page stays";
  EXPECT_EQ(wheel.EventEndUtcTicks.Value(), At(2025, 1, 18));

  std::string text = testing::SaveText(wheel);
  EXPECT_EQ(testing::Reread<WheelOfFortuneData>(text), text);
}

}  // namespace
}  // namespace emberwall
