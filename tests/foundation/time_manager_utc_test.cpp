#include "foundation/time_manager_utc.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "support/reports.h"

namespace emberwall {
namespace {

std::int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s).ticks;
}

class UtcClockService : public ::testing::Test {
 protected:
  // Sunday 2024-03-31 23:59:59.6 UTC: one second before a new day, week and month.
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(At(2024, 3, 31, 23, 59, 59) + 6'000'000);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  ember::Node& scene = engine.Persistent();
  TimeManagerUTC& time = scene.AddChild("Clock").AddComponent<TimeManagerUTC>();  // as the start-up has it
  std::vector<std::string> events;

  void Listen() {
    time.OnNewUtcDay(ember::Lifetime::Static(),
                     [this](DateTime at) { events.push_back("day " + at.ToRoundTrip()); });
    time.OnNewUtcWeek(ember::Lifetime::Static(),
                      [this](DateTime at) { events.push_back("week " + at.ToRoundTrip()); });
    time.OnNewUtcMonth(ember::Lifetime::Static(),
                       [this](DateTime at) { events.push_back("month " + at.ToRoundTrip()); });
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      clock->Advance(0.1);
      engine.Frame(0.1);
    }
  }
};

TEST_F(UtcClockService, MidnightRaisesEachEventOnceWithinHalfASecond) {
  Listen();
  time.Init();
  EXPECT_TRUE(events.empty());
  Run(0.9);
  EXPECT_EQ(events,
            (std::vector<std::string>{"day 2024-04-01T00:00:00.0000000Z", "week 2024-04-01T00:00:00.0000000Z",
                                      "month 2024-04-01T00:00:00.0000000Z"}));
  Run(2);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(UtcClockService, AClockSetBackAndForwardAgainRaisesNothingTwice) {
  Listen();
  time.Init();
  Run(1);
  ASSERT_EQ(events.size(), 3u);
  clock->Set(At(2024, 3, 31, 23, 0, 0));  // back across midnight, week and month
  Run(1);
  clock->Set(At(2024, 4, 1, 8, 0, 0));  // forward into the day already seen
  Run(1);
  EXPECT_EQ(events.size(), 3u) << "quests and offers are not reset again";
  clock->Set(At(2024, 4, 2, 0, 0, 1));
  Run(1);
  EXPECT_EQ(events.back(), "day 2024-04-02T00:00:00.0000000Z");
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(UtcClockService, AClockSetBackIsToldOnceOnTheTickThatSeesIt) {
  std::vector<DateTime> set_back;
  time.OnClockSetBack(ember::Lifetime::Static(), [&](DateTime at) { set_back.push_back(at); });
  time.Init();
  Run(2);
  EXPECT_TRUE(set_back.empty()) << "time going on is no jump";
  clock->Set(At(2023, 3, 31, 23, 0, 0));
  Run(2);
  ASSERT_EQ(set_back.size(), 1u);
  EXPECT_EQ(set_back[0].Date().ticks, At(2023, 3, 31));
  clock->Set(At(2025, 1, 1));  // forward again: the new day's event, not this one
  Run(2);
  EXPECT_EQ(set_back.size(), 1u);
}

TEST_F(UtcClockService, StartUpComparesWithTheLastLogin) {
  std::optional<DateTime> last;
  int saves = 0;
  time.SetLastLoginStore(
      {[] { return true; }, [&] { return last; }, [&](DateTime at) { last = at; }, [&] { ++saves; }});
  Listen();
  time.Init();
  EXPECT_TRUE(events.empty()) << "a new save raises nothing";
  EXPECT_EQ(saves, 1);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->ticks, clock->NowTicks());

  last = DateTime{At(2024, 3, 20, 9), DateTimeKind::Utc};  // a Wednesday of the same month
  TimeManagerUTC::Ins().Init();
  EXPECT_EQ(events, (std::vector<std::string>{"day 2024-03-31T00:00:00.0000000Z",
                                              "week 2024-03-25T00:00:00.0000000Z"}));
}

TEST_F(UtcClockService, SchedulesRunDueFirstAndSurviveAThrowingCallback) {
  time.Init();
  std::vector<std::string> ran;
  time.ScheduleAtUtc({At(2024, 4, 1, 0, 0, 1), DateTimeKind::Utc}, [&] { ran.push_back("later"); });
  time.ScheduleAtUtc(
      {At(2024, 1, 1), DateTimeKind::Utc}, [&] { throw std::runtime_error("broken timer"); }, false);
  time.ScheduleAtUtc({At(2024, 2, 1), DateTimeKind::Utc}, [&] {
    ran.push_back("past");
    time.ScheduleAtUtc({At(2000, 1, 1), DateTimeKind::Utc}, [&] { ran.push_back("scheduled inside"); });
  });
  {
    ember::testing::ExpectReports expect;
    time.Tick();
    EXPECT_EQ(expect.Count(), 1u);
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"past"})) << "what a callback schedules waits for the next tick";
  Run(2.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"past", "scheduled inside", "later"}));
  EXPECT_EQ(time.ScheduleCount(), 0u);
}

// A schedule's id draws nothing from the game's random generator (an offer that unlocks mid-battle shifts
// none of the battle's draws), and no clock of a later run gives an id that this run may have stored.
TEST_F(UtcClockService, ScheduleIdsAreUniqueAcrossRunsAndDrawNothing) {
  time.Init();
  const ember::Random before = engine.Rng();
  const DateTime soon{At(2024, 4, 1), DateTimeKind::Utc};
  std::set<std::string> ids;
  for (int i = 0; i < 3; ++i) ids.insert(time.ScheduleAtUtc(soon, [] {}));
  ember::Random expected = before;
  EXPECT_EQ(engine.Rng().NextU64(), expected.NextU64()) << "a schedule drew from the game's generator";
  clock->Advance(1);
  TimeManagerUTC& next_run = scene.AddChild("NextRun").AddComponent<TimeManagerUTC>();
  for (int i = 0; i < 3; ++i) ids.insert(next_run.ScheduleAtUtc(soon, [] {}));
  EXPECT_EQ(ids.size(), 6u);
  for (const std::string& id : ids) EXPECT_EQ(id.size(), 32u) << id;
}

// The game started again in the same process, on a clock that has not moved since: the save's stored id
// names nothing now, and its owner cancelling it must not end the timer another owner has just armed.
TEST_F(UtcClockService, AStoredIdCancelledAfterARestartAtTheSameMomentEndsNoNewTimer) {
  time.Init();
  const DateTime soon{At(2024, 4, 1), DateTimeKind::Utc};
  const std::string stored = time.ScheduleAtUtc(soon, [] {});
  time.Destroy();
  engine.Frame(0.1);
  TimeManagerUTC& restarted = scene.AddChild("Restarted").AddComponent<TimeManagerUTC>();
  restarted.Init();
  int ran = 0;
  const std::string armed = restarted.ScheduleAtUtc(soon, [&] { ++ran; });
  EXPECT_NE(armed, stored);
  EXPECT_FALSE(restarted.Cancel(stored));
  Run(1);
  EXPECT_EQ(ran, 1);
}

TEST_F(UtcClockService, OwnersAndCancelling) {
  time.Init();
  auto record = std::make_shared<int>(0);
  bool ran = false;
  DateTime soon{At(2024, 4, 1), DateTimeKind::Utc};
  time.ScheduleAtUtc(soon, [&] { ran = true; }, true, ember::Lifetime(record));
  std::string kept = time.ScheduleAtUtc(soon, [] {}, true, ember::Lifetime(record));
  EXPECT_FALSE(time.Cancel("0123456789abcdef0123456789abcdef"));
  EXPECT_EQ(kept.size(), 32u);
  EXPECT_TRUE(time.Cancel(kept));
  EXPECT_EQ(time.CancelByOwner(nullptr), 0);
  record.reset();
  Run(1);
  EXPECT_FALSE(ran) << "an owner that is gone drops its schedule";
  auto membership = std::make_shared<int>(0);
  time.ScheduleAtUtc(soon, [] {}, true, ember::Lifetime(membership));
  EXPECT_EQ(time.CancelByOwner(membership.get()), 1);
  EXPECT_THROW(time.ScheduleAtUtc(soon, nullptr), std::invalid_argument);
}

TEST(UtcCalendar, IsoWeeksOfDayIndexes) {
  const auto day = [](int y, int m, int d) {
    return TimeManagerUTC::ToDayIndexUtc(DateTime::FromParts(y, m, d));
  };
  struct Case {
    int a, b;
    bool same;
  };
  const Case cases[] = {
      {day(2024, 9, 1), day(2024, 9, 2), false},      // Sunday, then Monday
      {day(2024, 9, 2), day(2024, 9, 8), true},       // Monday to Sunday
      {day(2020, 12, 31), day(2021, 1, 3), true},     // a week that straddles New Year
      {day(2021, 1, 3), day(2021, 1, 4), false},      // its Sunday and the next Monday
      {day(2024, 12, 30), day(2025, 1, 5), true},     // a week whose Monday is in the old year
      {day(1969, 12, 29), day(1970, 1, 4), true},     // before and after the day index's zero
      {day(1969, 12, 28), day(1969, 12, 29), false},  // the Sunday before it
      {-1, day(2024, 9, 2), false},                   // a save's "never"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeManagerUTC::IsSameUtcIsoWeek(c.a, c.b), c.same) << c.a << " " << c.b;
  }
  // The same weeks as the week start that the countdowns use, across a span that crosses 1970 and many years.
  for (int d = -1500; d <= 1500; d += 5) {
    for (int k = 0; k <= 8; ++k) {
      const bool by_start = TimeManagerUTC::GetIso8601WeekStart(TimeManagerUTC::FromDayIndexUtc(d)) ==
                            TimeManagerUTC::GetIso8601WeekStart(TimeManagerUTC::FromDayIndexUtc(d + k));
      ASSERT_EQ(TimeManagerUTC::IsSameUtcIsoWeek(d, d + k), by_start) << d << " + " << k;
    }
  }
}

TEST(UtcCalendar, DayIndexesAndWeeks) {
  DateTime::SetLocalOffsetSeconds(-5 * 3600);
  EXPECT_EQ(TimeManagerUTC::ToDayIndexUtc(DateTime::FromParts(1970, 1, 2, 12, 0, 0)), 1);
  EXPECT_EQ(TimeManagerUTC::ToDayIndexUtc(DateTime::FromParts(1970, 1, 1, 22, 0, 0, DateTimeKind::Local)), 1)
      << "a local time counts by its UTC date";
  EXPECT_EQ(TimeManagerUTC::ToDayIndexUtc(DateTime::FromParts(1969, 12, 31, 23, 0, 0)), -1);
  EXPECT_EQ(TimeManagerUTC::ToDayIndexUtc({DateTime::kUnixEpochTicks, DateTimeKind::Utc}), 0);
  EXPECT_EQ(TimeManagerUTC::ToDayIndexUtc({DateTime::kUnixEpochTicks - 1, DateTimeKind::Utc}), -1);
  EXPECT_EQ(TimeManagerUTC::ToDayIndexUtc(TimeManagerUTC::FromDayIndexUtc(20'000)), 20'000);
  DateTime::SetLocalOffsetSeconds(std::nullopt);
  EXPECT_EQ(TimeManagerUTC::FromDayIndexUtc(19814).ToRoundTrip(), "2024-04-01T00:00:00.0000000Z");
  EXPECT_EQ(TimeManagerUTC::GetIso8601WeekStart(DateTime::FromParts(2024, 3, 31, 23)).Day(), 25);
  EXPECT_TRUE(TimeManagerUTC::IsSameUtcIsoWeek(DateTime::FromParts(2024, 3, 25),
                                               DateTime::FromParts(2024, 3, 31, 23)));

  auto clock = std::make_shared<ember::ManualUtcClock>(At(2024, 4, 1));
  ember::Engine engine({.seed = 1, .utc = clock});
  EXPECT_EQ(TimeManagerUTC::UntilNextWeek().TotalDays(), 7);
  EXPECT_EQ(TimeManagerUTC::UntilNextDay().TotalDays(), 1);
  EXPECT_TRUE(TimeManagerUTC::IsInCurrentUtcWeek(19814 + 6));
  EXPECT_FALSE(TimeManagerUTC::IsInCurrentUtcWeek(19814 - 1));
  EXPECT_TRUE(TimeManagerUTC::IsExpiredUtc(At(2024, 4, 1)));
}

}  // namespace
}  // namespace emberwall
