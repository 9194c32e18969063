/*
 * Checks the login calendars, which open one calendar day per claim rather than per elapsed day,
 * and the record of enemies already introduced. The fixture owns a manual clock and hands it to
 * the engine, so DateTime::UtcNow() gives the day the test chose. Claims are then made on days
 * that jump forward and back, and a calendar must neither skip a day nor pay one twice.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/daily_login_calendar.h"
#include "player/new_enemy_data.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"

namespace emberwall {
namespace {

struct CalendarTest : ::testing::Test {
  void OnDay(int day) {
    clock->Set(TimeManagerUTC::FromDayIndexUtc(day).ticks + 7200 * TimeSpan::kTicksPerSecond);
  }
  // Declared before the engine, whose initializer below takes this clock.
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>();
  ember::Engine engine{{.seed = 1, .utc = clock}};
};

TEST_F(CalendarTest, OneCalendarDayPerUtcDayWithoutSkipping) {
  UserDailyLogin7Data calendar;
  OnDay(300);
  EXPECT_EQ(calendar.GetToday(), 1);
  EXPECT_TRUE(calendar.IsClaimable(1));
  EXPECT_TRUE(calendar.MarkDayClaimed(DateTime::UtcNow()));
  EXPECT_FALSE(calendar.MarkDayClaimed(DateTime::UtcNow()));
  EXPECT_EQ(calendar.GetToday(), 1);
  OnDay(305);  // days missed skip no calendar day
  EXPECT_TRUE(calendar.IsClaimable(2));
  EXPECT_FALSE(calendar.IsClaimable(3));
  calendar.MarkDayClaimed(DateTime::UtcNow());
  // Day 2 was claimed on day 305, so on the earlier day 304 day 3 stays shut while the claim on
  // day 2 is kept.
  OnDay(304);  // the clock set back: nothing to claim
  EXPECT_FALSE(calendar.CanClaimToday());
  EXPECT_TRUE(calendar.IsClaimed(2));
  EXPECT_TRUE(calendar.MarkDayProgressClaimed(2));
  EXPECT_FALSE(calendar.MarkDayProgressClaimed(2));
}

TEST_F(CalendarTest, ADoubledRewardIsPaidOncePerDayAfterTheClockGoesBack) {
  UserDailyLogin3Data calendar;
  // The last claim falls before the latest one, but on a day that has not been paid, so it still
  // goes through.
  for (int day : {310, 312, 311}) {
    OnDay(day);
    EXPECT_TRUE(calendar.MarkX2DayClaimed(DateTime::UtcNow())) << day;
  }
  for (int day : {310, 311, 312}) {
    OnDay(day);
    EXPECT_TRUE(calendar.HasClaimedX2Today()) << day;
    EXPECT_FALSE(calendar.MarkX2DayClaimed(DateTime::UtcNow())) << "paid twice on " << day;
  }
  EXPECT_EQ(calendar.claimedX2Days, (std::vector<int>{310, 311, 312}));

  auto read = UserDataCompatibility::DeserializeWithResult(
      R"({"Version":1,"UserDailyLogin28Data":{"claimedDays":[],"claimedX2Days":[40,45,41,44,42]}})",
      "userdata.json");
  EXPECT_TRUE(read.Data->UserDailyLogin28Data->HasClaimedX2Day(TimeManagerUTC::FromDayIndexUtc(41)))
      << "an out-of-order list from an older file is put in order";
}

TEST(NewEnemies, ShownOnceMarked) {
  NewEnemyData enemies;
  EXPECT_FALSE(enemies.HasShown("goblin"));
  EXPECT_EQ(enemies.GetOrCreate("goblin"), enemies.GetOrCreate("goblin"));
  enemies.MarkShown("goblin");
  EXPECT_TRUE(enemies.HasShown("goblin"));
  EXPECT_EQ(enemies.entries.size(), 1u);
}

}  // namespace
}  // namespace emberwall
