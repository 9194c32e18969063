// The calendars' claim offers: the day's claim while the next day lies within the table, and the x2 claim
// both before the day's claim (paid twice at once) and once after it, never twice a UTC day.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/canvas_daily_login.h"
#include "lobby/quests/daily_login_manager.h"
#include "player/daily_login_calendar.h"
#include "player/save_time.h"

namespace emberwall {
namespace {

struct LoginOffers : ::testing::Test {
  void OnDay(int day) {
    clock->Set(TimeManagerUTC::FromDayIndexUtc(day).ticks + 3600 * TimeSpan::kTicksPerSecond);
  }
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>();
  ember::Engine engine{{.seed = 1, .utc = clock}};
};

TEST_F(LoginOffers, TheDaysClaimThenOneX2ThenNothingUntilTomorrow) {
  UserDailyLogin3Data calendar;
  OnDay(400);
  struct Step {
    bool claimable, x2;
  };
  auto offers = [&](bool expired) {
    return Step{DailyLoginManager::HasClaimable(calendar, expired),
                DailyLoginManager::HasClaimableX2(calendar, expired)};
  };
  EXPECT_TRUE(offers(false).claimable);
  EXPECT_TRUE(offers(false).x2) << "an ad first pays the day twice";
  calendar.MarkDayClaimed(DateTime::UtcNow());
  EXPECT_FALSE(offers(false).claimable);
  EXPECT_TRUE(offers(false).x2) << "the day's row once more";
  calendar.MarkX2DayClaimed(DateTime::UtcNow());
  EXPECT_FALSE(offers(false).claimable);
  EXPECT_FALSE(offers(false).x2);
  OnDay(401);
  EXPECT_TRUE(offers(false).claimable);
  // A calendar that does not loop and has paid its last day offers no day, and no x2 on a later day.
  EXPECT_FALSE(offers(true).claimable);
  EXPECT_FALSE(offers(true).x2);
}

// The twenty-eight-day grid comes to rest with today's row below the viewport's middle, clamped to the
// list's ends, and at the top when the whole grid fits.
TEST(LoginCalendarScroll, TodaysRowRestsBelowTheMiddleWithinTheEnds) {
  struct Case {
    float content, view, row, offset, target;
  };
  for (const Case& c : std::vector<Case>{{2300, 1000, 165, 0, 0},
                                         {2300, 1000, 817, 0, 317.0f / 1300},
                                         {2300, 1000, 817, 100, 217.0f / 1300},
                                         {2300, 1000, 2135, 0, 1},
                                         {900, 1000, 600, 0, 0},
                                         {1000, 1000, 600, 0, 0}}) {
    EXPECT_FLOAT_EQ(CanvasDaily28Login::ScrollTarget(c.content, c.view, c.row, c.offset), c.target)
        << c.content << " " << c.view << " " << c.row;
  }
}

}  // namespace
}  // namespace emberwall
