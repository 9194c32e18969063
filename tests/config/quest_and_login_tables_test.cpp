/*
 * Checks quest, achievement and login calendar tables loaded from the good fixtures. Quests and
 * achievements are looked up by id or target and format their own texts. Calendars turn a day
 * counted from 1 into a page, a row index and a reward row, and their loop flag decides what
 * happens after the last row.
 */
#include <gtest/gtest.h>

#include "config/achievement_global_data_config.h"
#include "config/daily_login_global_data_config.h"
#include "config/daily_quest_global_data_config.h"
#include "config/login_reward_global_data_config.h"
#include "config/weekly_quest_global_data_config.h"
#include "table_fixtures.h"

namespace emberwall {
namespace {

using testing::LoadFixture;

TEST(QuestTables, TargetLookupsAndTexts) {
  auto daily = LoadFixture<DailyQuestGlobalDataConfig>("DailyQuestGlobalDataConfig");
  auto weekly = LoadFixture<WeeklyQuestGlobalDataConfig>("WeeklyQuestGlobalDataConfig");
  EXPECT_EQ(daily.GetDailyQuestConfigTargetAmount(EDailyQuestTarget::InGameSpin), 30);
  // A missing daily target answers 0, while the weekly lookup below returns an empty optional.
  EXPECT_EQ(daily.GetDailyQuestConfigTargetAmount(EDailyQuestTarget::DefeatGolem), 0);
  EXPECT_EQ(weekly.GetWeeklyQuestConfigTargetAmount(EWeeklyQuestTarget::ClearWave), 200);
  EXPECT_FALSE(weekly.GetWeeklyQuestConfigTargetAmount(EWeeklyQuestTarget::MergeLegion).has_value());
  ASSERT_TRUE(daily.GetDailyQuestConfig(1));
  EXPECT_EQ(daily.GetDailyQuestConfig(1)->FormatDescription("Play {0} runs ({0})"), "Play 3 runs (3)");
  EXPECT_EQ(daily.GetDailyQuestConfig(1)->FormatDescription(""), "");
}

TEST(AchievementTable, StepsAndTheirTexts) {
  auto achievements = LoadFixture<AchievementGlobalDataConfig>("AchievementGlobalDataConfig");
  EXPECT_EQ(achievements.GetTargetAmount(7, 1).ToDouble(), 2500000);
  EXPECT_EQ(achievements.GetTargetAmount(EAchievementTarget::InGameSpin, 0).ToDouble(), 100);
  EXPECT_EQ(achievements.GetTargetAmount(7, 5).ToDouble(), 0);
  EXPECT_EQ(achievements.GetTargetAmount(EAchievementTarget::SpendGem, 0).ToDouble(), 0);
  const AchievementDataConfig& spins = achievements.achievementDataConfigs[0];
  EXPECT_EQ(spins.GetLastStep(), 1);
  EXPECT_EQ(spins.FormatDescription("Spin {0} times", 1), "Spin 2.5M times");
  // A missing step throws here, although GetTargetAmount answers 0 for one.
  EXPECT_THROW(spins.GetStepReward(4), std::out_of_range);
}

TEST(SevenDayCalendar, PagesAndPositionsOfALoopingCalendar) {
  auto calendar = LoadFixture<DailyLoginGlobalDataConfig>("DailyLoginGlobalDataConfig");
  EXPECT_EQ(calendar.GetPageByDay(0), 0);
  // Pages hold seven days, numbered (day - 1) / 7 + 1: day 7 gives 1, day 8 gives 2. The index is
  // (day - 1) % 7, so day 14 gives 6. Day 0 comes before the calendar and has page 0.
  EXPECT_EQ(calendar.GetPageByDay(7), 1);
  EXPECT_EQ(calendar.GetPageByDay(8), 2);
  EXPECT_EQ(calendar.GetPageByDay(15), 3);
  EXPECT_EQ(calendar.GetIndexByDay(8), 0);
  EXPECT_EQ(calendar.GetIndexByDay(14), 6);
  ASSERT_TRUE(calendar.GetDailyLoginDataConfig(8));
  EXPECT_EQ(calendar.GetDailyLoginDataConfig(8)->rewards[0]->GetAmount().ToDouble(), 11);
  EXPECT_EQ(calendar.GetDailyLoginDataConfig(7)->rewards.size(), 2u);
  EXPECT_FALSE(calendar.GetDailyLoginDataConfig(0));
  EXPECT_FALSE(calendar.IsExpired(30));

  calendar.loop = false;
  EXPECT_TRUE(calendar.IsExpired(8));
  // Without the loop, day 8 stays on the last page but has no index, so callers must handle the
  // empty optional.
  EXPECT_EQ(calendar.GetPageByDay(8), 1);
  EXPECT_FALSE(calendar.GetIndexByDay(8).has_value());
}

TEST(SevenDayCalendar, MilestonePagesCycleThroughTheirRows) {
  auto calendar = LoadFixture<DailyLoginGlobalDataConfig>("DailyLoginGlobalDataConfig");
  EXPECT_EQ(calendar.GetPageProgressByDay(0, 5), 1);
  EXPECT_EQ(calendar.GetPageProgressByDay(6, 5), 2);
  // Page 2 of five starts at row 5, and each row is taken modulo 3: 5 % 3 = 2, 6 % 3 = 0.
  auto rows = calendar.GetDailyLoginProgressStepDataConfig(6, 5);
  ASSERT_EQ(rows.size(), 5u);
  // Rows 5 to 9 of three milestones: 2, 0, 1, 2, 0.
  const auto& all = calendar.dailyLoginProgressStepDataConfigs;
  EXPECT_EQ(rows[0], &all[2]);
  EXPECT_EQ(rows[1], &all[0]);
  EXPECT_EQ(rows[4], &all[0]);
  // With a step of 0 even 40 stays on page 1, where integer division by the step would be
  // undefined.
  calendar.step = 0;
  EXPECT_EQ(calendar.GetPageProgressByDay(40, 5), 1);
}

TEST(ShortCalendars, ThreeDaysWithoutLoop) {
  auto calendar = LoadFixture<LoginRewardGlobalDataConfig>("Login3DayGlobalDataConfig");
  EXPECT_EQ(calendar.TotalReward(), 3);
  EXPECT_TRUE(calendar.IsExpired(4));
  EXPECT_EQ(calendar.GetIndexByDay(3), 2);
  EXPECT_FALSE(calendar.GetIndexByDay(4).has_value());
  calendar.loop = true;
  // The page length follows the three rows: (4 - 1) / 3 + 1 = 2 and (7 - 1) / 3 + 1 = 3.
  EXPECT_EQ(calendar.GetPageByDay(4), 2);
  EXPECT_EQ(calendar.GetPageByDay(7), 3);
  EXPECT_EQ(calendar.GetIndexByDay(4), 0);
}

}  // namespace
}  // namespace emberwall
