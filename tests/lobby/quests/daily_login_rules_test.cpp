// The calendars' claim offers: the day's claim while the next day lies within the table, and the x2 claim
// both before the day's claim (paid twice at once) and once after it, never twice a UTC day.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "lobby/quests/daily_login_manager.h"
#include "player/daily_login_calendar.h"
#include "player/save_time.h"

namespace emberwall {
namespace {

struct LoginOffers : ::testing::Test {
  void OnDay(int day) { clock->Set(FromDayIndexUtc(day).ticks + 3600 * TimeSpan::kTicksPerSecond); }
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

}  // namespace
}  // namespace emberwall
